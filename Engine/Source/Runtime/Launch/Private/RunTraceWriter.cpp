#include "RunTraceWriter.h"

#include "UObject/PropertyJson.h"

using json = nlohmann::ordered_json;

FRunTraceWriter::~FRunTraceWriter()
{
	Close();
}

bool FRunTraceWriter::Open(const FString& FileName, FString& OutError)
{
	Close();
	File = std::fopen(*FileName, "wb");
	if (!File)
	{
		OutError = FString::Printf(TEXT("cannot write the trace file '%s'"), *FileName);
		return false;
	}
	return true;
}

void FRunTraceWriter::Write(const FRunRecord& Record)
{
	if (File)
	{
		const std::string Line = ToJson(Record).dump();
		std::fprintf(File, "%s\n", Line.c_str());
	}
}

void FRunTraceWriter::Close()
{
	if (File)
	{
		std::fclose(File);
		File = nullptr;
	}
}

json FRunTraceWriter::ToJson(const FRunRecord& Record)
{
	json Line = json::object();
	Line["frame"] = Record.Frame;
	Line["time"] = FPropertyJson::FloatToJson(Record.Time);
	Line["kind"] = FRunRecord::KindName(Record.Kind);
	if (Record.Kind != FRunRecord::EKind::Message)
	{
		Line["object"] = Record.Object.IsEmpty() ? json(nullptr) : json(Record.Object.ToStdString());
		Line["class"] = Record.Class.IsEmpty() ? json(nullptr) : json(Record.Class.ToStdString());
		Line["name"] = Record.Name.ToStdString();
	}
	Line["params"] = Record.Params;
	return Line;
}
