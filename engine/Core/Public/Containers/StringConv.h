#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"

namespace UE::Core::Private
{
	// A surrogate pair becomes one four-byte sequence; an unpaired surrogate becomes U+FFFD.
	CORE_API void AppendUtf16AsUtf8(TArray<ANSICHAR>& Out, const TCHAR* Source, int32 SourceLen);
	// Every malformed sequence (stray continuation byte, overlong form, encoded surrogate, value
	// above U+10FFFF, cut-off sequence) becomes U+FFFD; nothing past SourceLen is read.
	CORE_API void AppendUtf8AsUtf16(TArray<TCHAR>& Out, const ANSICHAR* Source, int32 SourceLen);
	// One byte per code unit; code units above 127 become '?'.
	CORE_API void AppendUtf16AsAscii(TArray<ANSICHAR>& Out, const TCHAR* Source, int32 SourceLen);
	// One code unit per byte.
	CORE_API void AppendLatin1AsUtf16(TArray<TCHAR>& Out, const ANSICHAR* Source, int32 SourceLen);

	template<typename CharType>
	int32 TerminatedLength(const CharType* Source)
	{
		int32 Len = 0;
		while (Source && Source[Len])
		{
			++Len;
		}
		return Len;
	}

	// Owns the converted, zero-terminated text for as long as the converter lives.
	template<typename FromType, typename ToType, void (*Convert)(TArray<ToType>&, const FromType*, int32)>
	class TStringConversion
	{
	public:
		explicit TStringConversion(const FromType* Source)
			: TStringConversion(Source, TerminatedLength(Source))
		{
		}

		TStringConversion(const FromType* Source, int32 SourceLen)
		{
			if (Source && SourceLen > 0)
			{
				Buffer.Reserve(SourceLen + 1);
				Convert(Buffer, Source, SourceLen);
			}
			Buffer.Add(0);
		}

		const ToType* Get() const { return Buffer.GetData(); }
		int32 Length() const { return Buffer.Num() - 1; }

	private:
		TArray<ToType> Buffer;
	};

	inline void ConvertUtf8(TArray<TCHAR>& Out, const UTF8CHAR* Source, int32 SourceLen)
	{
		AppendUtf8AsUtf16(Out, reinterpret_cast<const ANSICHAR*>(Source), SourceLen);
	}
}

// Get() gives a char pointer, ready for the platform's 8-bit file and console calls.
using FTCHARToUTF8 = UE::Core::Private::TStringConversion<TCHAR, ANSICHAR, &UE::Core::Private::AppendUtf16AsUtf8>;
using FTCHARToANSI = UE::Core::Private::TStringConversion<TCHAR, ANSICHAR, &UE::Core::Private::AppendUtf16AsAscii>;
using FANSIToTCHAR = UE::Core::Private::TStringConversion<ANSICHAR, TCHAR, &UE::Core::Private::AppendLatin1AsUtf16>;

class FUTF8ToTCHAR : public UE::Core::Private::TStringConversion<ANSICHAR, TCHAR, &UE::Core::Private::AppendUtf8AsUtf16>
{
	using Super = UE::Core::Private::TStringConversion<ANSICHAR, TCHAR, &UE::Core::Private::AppendUtf8AsUtf16>;

public:
	explicit FUTF8ToTCHAR(const ANSICHAR* Source)
		: Super(Source)
	{
	}
	FUTF8ToTCHAR(const ANSICHAR* Source, int32 SourceLen)
		: Super(Source, SourceLen)
	{
	}
	explicit FUTF8ToTCHAR(const UTF8CHAR* Source)
		: Super(reinterpret_cast<const ANSICHAR*>(Source))
	{
	}
	FUTF8ToTCHAR(const UTF8CHAR* Source, int32 SourceLen)
		: Super(reinterpret_cast<const ANSICHAR*>(Source), SourceLen)
	{
	}
};

// The converted text lives until the end of the full expression that holds the macro.
#define TCHAR_TO_UTF8(Str) ((ANSICHAR*)FTCHARToUTF8((const TCHAR*)(Str)).Get())
#define UTF8_TO_TCHAR(Str) ((TCHAR*)FUTF8ToTCHAR((const ANSICHAR*)(Str)).Get())
#define TCHAR_TO_ANSI(Str) ((ANSICHAR*)FTCHARToANSI((const TCHAR*)(Str)).Get())
#define ANSI_TO_TCHAR(Str) ((TCHAR*)FANSIToTCHAR((const ANSICHAR*)(Str)).Get())

template<typename ToType, typename FromType>
auto StringCast(const FromType* Source)
{
	if constexpr (std::is_same_v<ToType, UTF8CHAR> && std::is_same_v<FromType, TCHAR>)
	{
		return FTCHARToUTF8(Source);
	}
	else if constexpr (std::is_same_v<ToType, ANSICHAR> && std::is_same_v<FromType, TCHAR>)
	{
		return FTCHARToANSI(Source);
	}
	else if constexpr (std::is_same_v<ToType, TCHAR> && std::is_same_v<FromType, ANSICHAR>)
	{
		return FANSIToTCHAR(Source);
	}
	else if constexpr (std::is_same_v<ToType, TCHAR> && std::is_same_v<FromType, UTF8CHAR>)
	{
		return FUTF8ToTCHAR(Source);
	}
	else
	{
		static_assert(sizeof(ToType) == 0, "Unsupported string conversion");
	}
}

template<typename ToType, typename FromType>
auto StringCast(const FromType* Source, int32 SourceLen)
{
	if constexpr (std::is_same_v<ToType, UTF8CHAR> && std::is_same_v<FromType, TCHAR>)
	{
		return FTCHARToUTF8(Source, SourceLen);
	}
	else if constexpr (std::is_same_v<ToType, ANSICHAR> && std::is_same_v<FromType, TCHAR>)
	{
		return FTCHARToANSI(Source, SourceLen);
	}
	else if constexpr (std::is_same_v<ToType, TCHAR> && std::is_same_v<FromType, ANSICHAR>)
	{
		return FANSIToTCHAR(Source, SourceLen);
	}
	else if constexpr (std::is_same_v<ToType, TCHAR> && std::is_same_v<FromType, UTF8CHAR>)
	{
		return FUTF8ToTCHAR(Source, SourceLen);
	}
	else
	{
		static_assert(sizeof(ToType) == 0, "Unsupported string conversion");
	}
}
