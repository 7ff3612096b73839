/*
 * Builds the folder paths of engine and project and does path arithmetic on text, asking the file
 * manager only for the two existence checks. The project folders hang off ProjectDir, which
 * follows the path stored by SetProjectFilePath, or the project name while none is set; that state
 * lives in one static shared by these methods. Relative paths become full by joining them to a
 * base, turning backslashes round and collapsing dots. MakePathRelativeTo goes the other way,
 * comparing two full paths segment by segment.
 */
#include "Misc/Paths.h"

#include "Containers/Array.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"
#include "Misc/App.h"

namespace
{
	bool IsSlash(TCHAR Char)
	{
		return Char == TEXT('/') || Char == TEXT('\\');
	}

	bool IsAsciiAlpha(TCHAR Char)
	{
		return (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z'));
	}

	int32 FindLastSlash(const FString& Path)
	{
		for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
		{
			if (IsSlash(Path[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The part of a path that no ".." may remove: the leading "/" (or "//"), or a drive such as "C:" with its "/".
	int32 RootPrefixLength(const FString& Path)
	{
		// Only forward slashes count here, so callers normalize first. "C:/a" gives 3, "C:a" gives
		// 2, "//srv/a" gives 2 and "a/b" gives 0.
		if (Path.Len() >= 2 && IsAsciiAlpha(Path[0]) && Path[1] == TEXT(':'))
		{
			return (Path.Len() >= 3 && Path[2] == TEXT('/')) ? 3 : 2;
		}
		int32 Length = 0;
		while (Length < Path.Len() && Path[Length] == TEXT('/'))
		{
			++Length;
		}
		return Length;
	}

	TArray<FString> SplitSegments(const FString& Path, int32 Start)
	{
		TArray<FString> Segments;
		int32 SegmentStart = Start;
		// Runs one step past the last character so that the final segment is added too. "a/b/"
		// yields "a", "b" and an empty segment, which brings back the trailing slash when the
		// parts are joined.
		for (int32 Index = Start; Index <= Path.Len(); ++Index)
		{
			if (Index == Path.Len() || Path[Index] == TEXT('/'))
			{
				Segments.Add(Path.Mid(SegmentStart, Index - SegmentStart));
				SegmentStart = Index + 1;
			}
		}
		return Segments;
	}

	FString ProjectNameOrEmpty()
	{
		return FString(FApp::GetProjectName());
	}

	// Path counts only while bSet is true. Computed holds the fallback text, so that
	// GetProjectFilePath can return a reference that outlives the call.
	struct FProjectFileState
	{
		FString Path;
		bool bSet = false;
		FString Computed;
	};

	FProjectFileState& GetProjectFileState()
	{
		static FProjectFileState State;
		return State;
	}
}

FString FPaths::RootDir()
{
	return FString(FPlatformMisc::RootDir());
}

FString FPaths::EngineDir()
{
	return FString(TEXT("../../../Engine/"));
}

FString FPaths::EngineContentDir()
{
	return EngineDir() + TEXT("Content/");
}

FString FPaths::EngineConfigDir()
{
	return EngineDir() + TEXT("Config/");
}

FString FPaths::ProjectDir()
{
	FProjectFileState& State = GetProjectFileState();
	if (State.bSet)
	{
		// "a/b/G.uproject" gives "a/b/", while a bare file name has no folder and gives "./". The
		// closing slash matters because the other project folders are appended directly.
		const FString Folder = GetPath(State.Path);
		return Folder.IsEmpty() ? FString(TEXT("./")) : Folder + TEXT("/");
	}
	// A packaged game: <root>/<Project>/Binaries/<Platform>/ is the base directory.
	return FString(TEXT("../../../")) + ProjectNameOrEmpty() + (FApp::HasProjectName() ? TEXT("/") : TEXT(""));
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectUserDir()
{
	return ProjectDir();
}

FString FPaths::ProjectSavedDir()
{
	return ProjectUserDir() + TEXT("Saved/");
}

FString FPaths::ProjectPluginsDir()
{
	return ProjectDir() + TEXT("Plugins/");
}

FString FPaths::ProjectLogDir()
{
	return ProjectSavedDir() + TEXT("Logs/");
}

FString FPaths::SourceConfigDir()
{
	return ProjectConfigDir();
}

FString FPaths::GeneratedConfigDir()
{
	return ProjectSavedDir() + TEXT("Config/");
}

const FString& FPaths::GetProjectFilePath()
{
	FProjectFileState& State = GetProjectFileState();
	if (State.bSet)
	{
		return State.Path;
	}
	// Rebuilt on each call while no path is set, so a reference returned earlier shows the new
	// text as well.
	State.Computed = ProjectDir() + ProjectNameOrEmpty() + TEXT(".uproject");
	return State.Computed;
}

void FPaths::SetProjectFilePath(const FString& NewGameProjectFilePath)
{
	FProjectFileState& State = GetProjectFileState();
	State.Path = NewGameProjectFilePath;
	NormalizeFilename(State.Path);
	// Storing an empty path switches back to the folder derived from the project name.
	State.bSet = !State.Path.IsEmpty();
}

bool FPaths::IsProjectFilePathSet()
{
	return GetProjectFileState().bSet;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	return ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString Full;
	if (IsRelative(InPath))
	{
		Full = BasePath;
		// No slash is added for an empty InPath, so the base itself comes back without a new
		// trailing slash.
		if (!Full.IsEmpty() && !IsSlash(Full[Full.Len() - 1]) && !InPath.IsEmpty())
		{
			Full.AppendChar(TEXT('/'));
		}
		Full += InPath;
	}
	else
	{
		Full = InPath;
	}
	// This must precede the collapse, which splits on forward slashes only and would take
	// "a\\..\\b" for a single name.
	NormalizeFilename(Full);
	CollapseRelativeDirectories(Full);
	if (Full.IsEmpty())
	{
		Full = TEXT("/");
	}
	return Full;
}

bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	// "/a/./b/../c/" keeps "/" as its prefix, drops "." and lets ".." remove "b", which gives
	// "/a/c/".
	const int32 PrefixLength = RootPrefixLength(InPath);
	const TArray<FString> Segments = SplitSegments(InPath, PrefixLength);
	TArray<FString> Kept;
	for (int32 Index = 0; Index < Segments.Num(); ++Index)
	{
		const FString& Segment = Segments[Index];
		if (Segment.Equals(TEXT("."), ESearchCase::CaseSensitive))
		{
			continue;
		}
		if (Segment.Equals(TEXT(".."), ESearchCase::CaseSensitive))
		{
			if (Kept.Num() == 0)
			{
				// There is nothing left to climb out of, as in "../a". InPath is assigned only at
				// the very end, so the caller's text is unchanged on failure.
				return false;
			}
			Kept.RemoveAt(Kept.Num() - 1);
			continue;
		}
		Kept.Add(Segment);
	}
	FString Result = InPath.Left(PrefixLength);
	for (int32 Index = 0; Index < Kept.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result.AppendChar(TEXT('/'));
		}
		Result += Kept[Index];
	}
	InPath = Result;
	return true;
}

bool FPaths::MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo)
{
	const FString Target = ConvertRelativePathToFull(InPath);
	FString Source = ConvertRelativePathToFull(FString(InRelativeTo));
	// A base without a trailing slash is taken for a file and loses its last name: "/p/x" measures
	// from "/p/", but "/p/x/" from "/p/x/".
	if (!Source.EndsWith(TEXT("/")))
	{
		Source = GetPath(Source) + TEXT("/");
	}

	const int32 TargetPrefix = RootPrefixLength(Target);
	const int32 SourcePrefix = RootPrefixLength(Source);
	// No chain of "../" leads from one drive to another, so InPath stays as it was. Unlike folder
	// names, drive letters match in either case.
	if (!Target.Left(TargetPrefix).Equals(Source.Left(SourcePrefix), ESearchCase::IgnoreCase))
	{
		return false;
	}

	TArray<FString> TargetSegments;
	for (const FString& Segment : SplitSegments(Target, TargetPrefix))
	{
		// Doubled and trailing slashes leave empty segments, which would otherwise be counted as
		// folders and add surplus "../" steps.
		if (!Segment.IsEmpty())
		{
			TargetSegments.Add(Segment);
		}
	}
	TArray<FString> SourceSegments;
	for (const FString& Segment : SplitSegments(Source, SourcePrefix))
	{
		if (!Segment.IsEmpty())
		{
			SourceSegments.Add(Segment);
		}
	}

	// Case-sensitive: on this platform two names that differ only in case are two different folders.
	int32 Common = 0;
	while (Common < TargetSegments.Num() && Common < SourceSegments.Num() && TargetSegments[Common].Equals(SourceSegments[Common], ESearchCase::CaseSensitive))
	{
		++Common;
	}

	// From "/a/c/" to "/a/b/f.txt" one segment is common, "c" costs one "../", and the rest gives
	// "../b/f.txt". A target equal to the base folder gives an empty text.
	FString Result;
	for (int32 Index = Common; Index < SourceSegments.Num(); ++Index)
	{
		Result += TEXT("../");
	}
	for (int32 Index = Common; Index < TargetSegments.Num(); ++Index)
	{
		Result += TargetSegments[Index];
		if (Index + 1 < TargetSegments.Num() || Target.EndsWith(TEXT("/")))
		{
			Result.AppendChar(TEXT('/'));
		}
	}
	InPath = Result;
	return true;
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceInline(TEXT("\\"), TEXT("/"), ESearchCase::CaseSensitive);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	NormalizeFilename(InPath);
	// "/" alone stays: without it the root folder would turn into the empty text, which names the working directory.
	if (InPath.EndsWith(TEXT("/")) && !InPath.EndsWith(TEXT("//")) && !InPath.EndsWith(TEXT(":/")) && InPath.Len() > 1)
	{
		InPath = InPath.LeftChop(1);
	}
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	// Cutting the folders off first keeps their dots out of the search: "a.b/c" has no extension,
	// and "c.tar.gz" has "gz".
	const FString Filename = GetCleanFilename(InPath);
	for (int32 Index = Filename.Len() - 1; Index >= 0; --Index)
	{
		if (Filename[Index] == TEXT('.'))
		{
			return Filename.Mid(bIncludeDot ? Index : Index + 1);
		}
	}
	return FString();
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	const int32 Slash = FindLastSlash(InPath);
	return Slash == INDEX_NONE ? InPath : InPath.Mid(Slash + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	FString Work = bRemovePath ? GetCleanFilename(InPath) : InPath;
	const int32 Slash = FindLastSlash(Work);
	// Stopping at the last slash protects dots in folder names, so "a.b/c" with its path kept
	// comes back whole. Without a slash the bound is -1 and the scan reaches the first character.
	for (int32 Index = Work.Len() - 1; Index > Slash; --Index)
	{
		if (Work[Index] == TEXT('.'))
		{
			return Work.Left(Index);
		}
	}
	return Work;
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 Slash = FindLastSlash(InPath);
	return Slash == INDEX_NONE ? FString() : InPath.Left(Slash);
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	FString Work = InPath;
	// With its slash left on, "a/b/" would have an empty last part; stripped, it gives "b".
	while (Work.Len() > 0 && IsSlash(Work[Work.Len() - 1]))
	{
		Work = Work.LeftChop(1);
	}
	return GetCleanFilename(Work);
}

bool FPaths::FileExists(const FString& InPath)
{
	return IFileManager::Get().FileExists(*InPath);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	return IFileManager::Get().DirectoryExists(*InPath);
}

bool FPaths::IsRelative(const FString& InPath)
{
	// A drive without a slash, such as "C:a", counts as rooted too, so no base is put in front of
	// it.
	const bool bRooted = (InPath.Len() > 0 && IsSlash(InPath[0])) || (InPath.Len() >= 2 && IsAsciiAlpha(InPath[0]) && InPath[1] == TEXT(':'));
	return !bRooted;
}

FString FPaths::CombineInternal(std::initializer_list<FString> Parts)
{
	FString Result;
	for (const FString& Part : Parts)
	{
		if (Part.IsEmpty())
		{
			continue;
		}
		// Slashes are only added, never removed: "a" and "b" give "a/b", but "a/" and "/b" give
		// "a//b". Skipping empty parts above is what makes Part[0] valid.
		if (!Result.IsEmpty() && !IsSlash(Result[Result.Len() - 1]) && !IsSlash(Part[0]))
		{
			Result.AppendChar(TEXT('/'));
		}
		Result += Part;
	}
	return Result;
}
