#pragma once

#include "CoreMinimal.h"

// The text rules that every path of the library is formed and split by.
namespace FSLPathRules
{
	bool IsSeparator(TCHAR Character);

	bool EndsWithSeparator(const FString& Text);

	// The last "/", or the last "\" only when the text holds no "/" at all; INDEX_NONE without either.
	int32 FindSeparator(const FString& Text);

	// The directory keeps its trailing separator; without a separator the whole text is the file.
	void SplitDirectoryAndFile(const FString& Text, FString& OutDirectory, FString& OutFile);

	// The text after the last "."; the whole text when it holds no ".".
	FString ExtensionOf(const FString& Text);
}
