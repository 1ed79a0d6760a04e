#include "Content/ContentScriptRegistry.h"

namespace
{
// Made on first use: registrants run during static initialisation.
TMap<FName, FContentScriptBody>& GetBodies()
{
	static TMap<FName, FContentScriptBody> Bodies;
	return Bodies;
}
}

bool FContentScriptRegistry::Register(FName Name, FContentScriptBody Body)
{
	if (Name.IsNone() || !Body || GetBodies().Contains(Name))
	{
		return false;
	}
	GetBodies().Add(Name, MoveTemp(Body));
	return true;
}

const FContentScriptBody* FContentScriptRegistry::Find(FName Name)
{
	return GetBodies().Find(Name);
}

FContentScriptRegistrant::FContentScriptRegistrant(const TCHAR* Name, FContentScriptBody Body)
{
	checkf(FContentScriptRegistry::Register(FName(Name), MoveTemp(Body)),
	       "The script body '%s' is registered twice (or has no name or body)", Name);
}
