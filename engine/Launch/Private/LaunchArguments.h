#pragma once

#include "CoreMinimal.h"

// The program's three forms: the game's life (`brevamir [--frames N]`), the listing of reflected types
// (`brevamir types [PACKAGE]`) and the reflection console (`brevamir call CALL [, CALL ...]`). Engine switches such as
// "-culture=de" may stand before the form; they reach the engine's command line like every other argument.
enum class ELaunchForm : uint8
{
	Play,
	Types,
	Call,
};

struct FLaunchArguments
{
	ELaunchForm Form = ELaunchForm::Play;
	int32 Frames = 1;
	// Types: the one package to list; empty lists every package.
	FString Package;
	// Call: every argument after "call", as given.
	TArray<FString> CallArguments;
};

// False, with a line that says what is wrong, when the arguments fit none of the forms.
bool ParseLaunchArguments(int32 ArgC, char** ArgV, FLaunchArguments& OutArguments, FString& OutError);

FString GetLaunchUsage();
