#pragma once

#include "CoreMinimal.h"

// The program's own output: what it did and what calls handed back on standard output, failures on standard error,
// each as one line of UTF-8.
namespace UE::Launch
{
	void PrintLine(const FString& Line);
	void PrintError(const FString& Line);
}
