#include "MOXUGameMode.h"

AMOXUGameMode::AMOXUGameMode() : Super(FObjectInitializer::Get()) {}
