/*
 * Finds separators and extensions by plain text search, never touching the disk.
 * SplitDirectoryAndFile cuts where FindSeparator points, so a change there moves the split too.
 */
#include "FSLPathRules.h"

bool FSLPathRules::IsSeparator(TCHAR Character)
{
	return Character == TEXT('/') || Character == TEXT('\\');
}

bool FSLPathRules::EndsWithSeparator(const FString& Text)
{
	return !Text.IsEmpty() && IsSeparator(Text[Text.Len() - 1]);
}

int32 FSLPathRules::FindSeparator(const FString& Text)
{
	int32 Index = INDEX_NONE;
	// "/" wins wherever it stands: "a/b\c" yields 1, so it splits into "a/" and "b\c".
	if (Text.FindLastChar(TEXT('/'), Index))
	{
		return Index;
	}
	if (Text.FindLastChar(TEXT('\\'), Index))
	{
		return Index;
	}
	return INDEX_NONE;
}

void FSLPathRules::SplitDirectoryAndFile(const FString& Text, FString& OutDirectory, FString& OutFile)
{
	const int32 Separator = FindSeparator(Text);
	if (Separator == INDEX_NONE)
	{
		OutDirectory = FString();
		OutFile = Text;
		return;
	}
	OutDirectory = Text.Left(Separator + 1);
	OutFile = Text.RightChop(Separator + 1);
}

FString FSLPathRules::ExtensionOf(const FString& Text)
{
	int32 Dot = INDEX_NONE;
	if (Text.FindLastChar(TEXT('.'), Dot))
	{
		return Text.RightChop(Dot + 1);
	}
	return Text;
}
