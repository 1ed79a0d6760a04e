#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MemberParser.h"
#include "ParsedModel.h"
#include "TokenCursor.h"

// Reads the reflected declarations of one header: UCLASS, UINTERFACE (with its native I class),
// USTRUCT, UENUM and the dynamic multicast delegate declarations. Everything else is skipped,
// but a reflection word where it cannot be honoured is an error, so nothing reflected is lost.
// Parse() throws FHeaderToolError at the first problem.
class FHeaderParser
{
public:
	FHeaderParser(std::string InFileName, std::string_view Source, const FModuleInfo& InModule);

	FParsedHeader Parse();

private:
	enum class EBodyKind : uint8_t
	{
		Class,
		Struct,
		InterfaceClass,
		InterfaceNative,
	};

	struct FBodyState
	{
		EBodyKind Kind = EBodyKind::Class;
		std::string OwnerName;
		int32_t OwnerLine = 0;
		EAccess Access = EAccess::Private;
		FGeneratedBody* Body = nullptr;
		std::vector<FParsedProperty>* Properties = nullptr;
		std::vector<FParsedFunction>* Functions = nullptr;
	};

	void ParseTopLevel();
	void ParseClass();
	void ParseInterface();
	bool IsPendingInterfaceNativeSide() const;
	void ParseInterfaceNativeSide();
	void ParseStruct();
	void ParseEnum();
	void ParseEnumerators(FParsedEnum& Enum);
	void ParseDelegate();
	FParsedProperty ParseDelegateParameter(const FParsedDelegate& Delegate, const std::vector<FHeaderToken>& TypeTokens,
	                                       const std::vector<FHeaderToken>& NameTokens, int32_t Line) const;

	bool ReadExportMacro();
	std::vector<std::string> ReadBases();
	std::string ReadTypeName(std::string_view What, std::string_view Prefixes);
	void ReadDefinitionEnd(const std::string& Name, int32_t Line);

	void ParseBody(FBodyState& State);
	bool ParseBodyElement(FBodyState& State);
	void ParseGeneratedBody(FBodyState& State);
	static const char* LegacyBodyWord(EBodyKind Kind);
	void ParseReflectedMember(FBodyState& State);
	void SkipMember();
	void SkipBracesChecked();
	void FinishBody(FBodyState& State, size_t BodyStart, size_t BodyEnd);
	void CheckUniqueNames(const FBodyState& State) const;

	FTokenCursor Cursor;
	FMemberParser Members;
	FModuleInfo Module;
	FParsedHeader Header;
	std::vector<size_t> PendingInterfaces; // into Header.Classes, awaiting their native side
};
