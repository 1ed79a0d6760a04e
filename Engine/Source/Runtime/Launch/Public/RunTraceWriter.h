#pragma once

// The -trace= file: one JSON object per line for every run record, in the order they happened:
//
//   {"frame":3,"time":0.05,"kind":"event","object":"MOXUCharacter_0","class":"MOXUCharacter",
//    "name":"OnStartedLoadingPunch","params":{}}
//   {"frame":9,"time":0.15,"kind":"broadcast","object":"...","class":"...","name":"OnStunnedEvent","params":{...}}
//   {"frame":9,"time":0.15,"kind":"message","params":{"text":"Hello","key":-1,"duration":2.0,"color":"(R=...)"}}

#include <cstdio>

#include "CoreMinimal.h"
#include "RunRecord.h"

class LAUNCH_API FRunTraceWriter
{
public:
	~FRunTraceWriter();

	bool Open(const FString& FileName, FString& OutError);
	void Write(const FRunRecord& Record);
	void Close();

	static nlohmann::ordered_json ToJson(const FRunRecord& Record);

private:
	std::FILE* File = nullptr;
};
