#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

// Text helpers of the ini reader and writer. They count lengths instead of stopping at a NUL, so any decoded file,
// however odd, is handled the same way when it is read and when it is written back.
namespace UE::Core::ConfigText
{
	bool IsBlank(TCHAR Char);
	bool EqualsIgnoreCase(const FString& A, const FString& B);
	bool EqualsExactly(const FString& A, const FString& B);
	FString Trim(const FString& Text, int32 Start, int32 End);
	// The value as the reader stores it: the text itself, or the unescaped inside of a double-quoted text.
	FString Unquote(const FString& Value);
	// The value as the writer puts it after "=": quoted and escaped only when the reader would otherwise change it.
	FString Quote(const FString& Value);
}
