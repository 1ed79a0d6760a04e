#include "RunRecord.h"

const TCHAR* FRunRecord::KindName(EKind Kind)
{
	switch (Kind)
	{
		case EKind::Event:
			return TEXT("event");
		case EKind::Broadcast:
			return TEXT("broadcast");
		case EKind::Message:
			return TEXT("message");
	}
	return TEXT("?");
}
