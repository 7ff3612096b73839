#include "FSLNativePath.h"

#include "Internationalization/UnicodeTranscoding.h"

namespace
{
	// A zero code unit would cut the path short at the system call; a lone surrogate is refused by the conversion.
	template<typename TEmitByte>
	bool ConvertPath(const FString& Path, TEmitByte&& EmitByte)
	{
		const int32 Length = Path.Len();
		for (int32 Index = 0; Index < Length; ++Index)
		{
			if (Path[Index] == 0)
			{
				return false;
			}
		}
		return UE::Core::Unicode::Utf16ToUtf8(*Path, Length, EmitByte, UE::Core::Unicode::ELoneSurrogate::Refuse);
	}
}

bool FSLNativePath::IsRepresentable(const FString& Path)
{
	return ConvertPath(Path, [](char) {});
}

bool FSLNativePath::ToUtf8(const FString& Path, std::string& OutPath)
{
	OutPath.clear();
	OutPath.reserve(Path.Len());
	if (!ConvertPath(Path, [&OutPath](char Byte) { OutPath.push_back(Byte); }))
	{
		OutPath.clear();
		return false;
	}
	return true;
}
