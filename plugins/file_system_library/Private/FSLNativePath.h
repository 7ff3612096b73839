#pragma once

#include "CoreMinimal.h"

#include <string>

// The form in which a path reaches the operating system.
namespace FSLNativePath
{
	// False for a text that cannot reach the operating system unchanged: a zero code unit would cut
	// it short and a lone surrogate has no UTF-8 form, so either would name some other file.
	bool IsRepresentable(const FString& Path);

	// The path as UTF-8, whatever its characters; false (and an empty result) when it is not representable.
	bool ToUtf8(const FString& Path, std::string& OutPath);
}
