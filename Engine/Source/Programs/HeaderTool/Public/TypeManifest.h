#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class EKnownTypeKind : uint8_t
{
	Class,
	Interface,
	Struct,
	Enum,
	Delegate,
};

struct FKnownType
{
	EKnownTypeKind Kind = EKnownTypeKind::Class;
	std::string CppName;
	std::string NativeName; // interfaces: the I class
	std::string Module;
	bool bEnumClass = true; // enums: scoped
	bool bBuiltin = false;  // provided by CoreUObject by hand; a declaration replaces it
	int32_t Line = 0;       // of the declaration, for messages
};

// The reflected types a run knows: CoreUObject's intrinsic ones, those of the dependency modules
// (read from their `<Module>.types` files) and those of the module being generated.
//
// A `.types` file is line-based text: `module <Name>`, then one type per line,
//   class AActor | interface UPunchable IPunchable | struct FHitResult | enum EState class|plain
//   | delegate FOnThing
// Blank lines and lines starting with '#' are ignored.
class FTypeManifest
{
public:
	FTypeManifest();

	// Throws FHeaderToolError when a name is declared twice. Types files may repeat a declaration
	// they share (a dependency reached through two others).
	void Add(const FKnownType& Type, const std::string& File, int32_t Line, bool bFromTypesFile = false);
	void LoadFile(const std::string& Path);
	void Load(std::string_view Text, const std::string& Path);

	const FKnownType* Find(std::string_view CppName) const;
	const FKnownType* FindInterfaceByNativeName(std::string_view NativeName) const;

	static std::string Format(const std::string& ModuleName, const std::vector<FKnownType>& Types);

private:
	void AddBuiltins();
	FKnownType ParseLine(const std::vector<std::string>& Words, const std::string& Module, const std::string& Path,
	                     int32_t Line) const;

	std::map<std::string, FKnownType, std::less<>> Types;
};
