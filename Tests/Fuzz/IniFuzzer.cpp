// libFuzzer target: the ini reader must refuse or accept any text without crashing, and a refused
// text must leave the file as it was.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Misc/AssertionMacros.h"
#include "Misc/ConfigCacheIni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FConfigFile File;
	FString Error;
	check(File.ProcessInputFileContents(TEXT("[Kept]\nKey=Value\n"), TEXT("Seed.ini"), Error));

	const FString Text(std::string(reinterpret_cast<const char*>(Data), Size));
	if (!File.ProcessInputFileContents(Text, TEXT("Fuzz.ini"), Error))
	{
		check(!Error.IsEmpty());
		check(File.GetSectionNames().Num() == 1);
		return 0;
	}
	for (const FString& SectionName : File.GetSectionNames())
	{
		for (const FConfigEntry& Entry : File.FindSection(SectionName)->GetEntries())
		{
			TMap<FString, FString> Fields;
			FConfigStructValue::Parse(Entry.Value, Fields, Error);
			bool B;
			int32 I;
			float F;
			File.GetBool(*SectionName, *Entry.Key.ToString(), B);
			File.GetInt(*SectionName, *Entry.Key.ToString(), I);
			File.GetFloat(*SectionName, *Entry.Key.ToString(), F);
		}
	}
	return 0;
}
