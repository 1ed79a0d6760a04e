#include "BenchmarkPinger.h"

void UBenchmarkPinger::OnNativePing_Implementation(int32 Value)
{
	Total += Value;
}

void UBenchmarkPinger::HandlePing(int32 Value)
{
	Total += Value;
}

void UBenchmarkPinger::DirectPing(int32 Value)
{
	Total += Value;
}
