/*
 * Formats printf-style text from arguments that carry their own kind, writing the pieces to a sink
 * as they are produced. FormatPrintf copies literal runs, parses each specifier into an FSpec and
 * passes it with the next argument to FormatOne. Numbers go through snprintf with a rebuilt narrow
 * format, whereas strings and characters are padded here. Arguments are used up strictly in order,
 * including those that '*' takes for a width or precision. Because the stored kind decides how a
 * value is read, a conversion letter that does not fit it leads to a converted value.
 */
#include "Misc/PrintfFormatter.h"

#include "Containers/StringConv.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
	// Keeps a hostile width or precision from asking for gigabytes of padding.
	constexpr int32 MaxFieldWidth = 1 << 16;

	// A Precision of -1 means that none was given, which differs from 0: "%.0s" writes no
	// characters, "%s" the whole string.
	struct FSpec
	{
		bool bLeft = false;
		bool bPlus = false;
		bool bSpace = false;
		bool bZero = false;
		bool bAlt = false;
		int32 Width = 0;
		int32 Precision = -1;
		TCHAR Conversion = 0;
	};

	void WritePadding(FPrintfSink& Sink, int32 Count, TCHAR Pad)
	{
		TCHAR Buffer[64];
		std::fill(std::begin(Buffer), std::end(Buffer), Pad);
		// Padding leaves in pieces of at most 64, so a Count of 150 becomes writes of 64, 64 and
		// 22. Zero writes nothing.
		while (Count > 0)
		{
			const int32 Chunk = std::min<int32>(Count, 64);
			Sink.Write(Buffer, Chunk);
			Count -= Chunk;
		}
	}

	void WritePadded(FPrintfSink& Sink, const FSpec& Spec, const TCHAR* Text, int32 Len)
	{
		// Width is a minimum: text longer than the field gets no padding and is not cut.
		const int32 Pad = std::max(0, Spec.Width - Len);
		if (!Spec.bLeft)
		{
			WritePadding(Sink, Pad, TEXT(' '));
		}
		Sink.Write(Text, Len);
		if (Spec.bLeft)
		{
			WritePadding(Sink, Pad, TEXT(' '));
		}
	}

	void WriteAscii(FPrintfSink& Sink, const std::string& Text)
	{
		// Widening byte by byte is right for ASCII only, so string arguments go through the
		// converters in FormatString instead.
		std::u16string Wide(Text.begin(), Text.end());
		Sink.Write(Wide.data(), static_cast<int32>(Wide.size()));
	}

	// Left alignment, width 8, precision 2 and 'f' give "%-8.2f". Any '*' has already been
	// resolved to a number, so the result needs just one argument.
	std::string NarrowSpec(const FSpec& Spec, const char* Length, char Conversion)
	{
		std::string Out = "%";
		if (Spec.bLeft)
		{
			Out += '-';
		}
		if (Spec.bPlus)
		{
			Out += '+';
		}
		if (Spec.bSpace)
		{
			Out += ' ';
		}
		if (Spec.bZero)
		{
			Out += '0';
		}
		if (Spec.bAlt)
		{
			Out += '#';
		}
		if (Spec.Width > 0)
		{
			Out += std::to_string(Spec.Width);
		}
		if (Spec.Precision >= 0)
		{
			Out += '.';
			Out += std::to_string(Spec.Precision);
		}
		Out += Length;
		Out += Conversion;
		return Out;
	}

	// T must be exactly the type that Format names, because snprintf cannot check its variable
	// arguments. The first call measures and the second writes; the extra byte holds the
	// terminator and is trimmed off again. An error or empty output gives an empty string.
	template<typename T>
	std::string FormatNumber(const std::string& Format, T Value)
	{
		const int Needed = std::snprintf(nullptr, 0, Format.c_str(), Value);
		if (Needed <= 0)
		{
			return std::string();
		}
		std::string Out(static_cast<size_t>(Needed) + 1, '\0');
		std::snprintf(Out.data(), Out.size(), Format.c_str(), Value);
		Out.resize(static_cast<size_t>(Needed));
		return Out;
	}

	uint64 AsUnsigned(const FPrintfArg& Arg)
	{
		switch (Arg.Kind)
		{
			case FPrintfArg::EKind::Signed:
			{
				const uint64 Bits = static_cast<uint64>(Arg.Signed);
				// Cutting the sign extension back to the argument's own size makes a 4-byte -1
				// print as ffffffff under "%x", not as sixteen digits. Eight bytes need their own
				// branch, since shifting by 64 is undefined.
				return Arg.ByteSize >= 8 ? Bits : Bits & ((uint64(1) << (Arg.ByteSize * 8)) - 1);
			}
			case FPrintfArg::EKind::Unsigned:
				return Arg.Unsigned;
			case FPrintfArg::EKind::Float:
				// The limit is 2^64. Converting a double outside the target range is undefined, so
				// negative, too large and NaN values become 0.
				return Arg.Float >= 0.0 && Arg.Float < 18446744073709551616.0 ? static_cast<uint64>(Arg.Float) : 0;
			default:
				return reinterpret_cast<UPTRINT>(Arg.Pointer);
		}
	}

	int64 AsSigned(const FPrintfArg& Arg)
	{
		switch (Arg.Kind)
		{
			case FPrintfArg::EKind::Signed:
				return Arg.Signed;
			case FPrintfArg::EKind::Unsigned:
				return static_cast<int64>(Arg.Unsigned);
			case FPrintfArg::EKind::Float:
				// The negated test also catches NaN, which fails every ordered comparison and
				// becomes 0. The upper bound below rounds to 2^63 as a double, the first value
				// that no longer fits.
				if (!(Arg.Float > -9223372036854775808.0))
				{
					return Arg.Float != Arg.Float ? 0 : INT64_MIN;
				}
				return Arg.Float >= 9223372036854775807.0 ? INT64_MAX : static_cast<int64>(Arg.Float);
			default:
				return static_cast<int64>(reinterpret_cast<UPTRINT>(Arg.Pointer));
		}
	}

	void FormatString(FPrintfSink& Sink, const FSpec& Spec, const FPrintfArg& Arg)
	{
		std::u16string Text;
		switch (Arg.Kind)
		{
			case FPrintfArg::EKind::WideString:
				if (Arg.WideString)
				{
					Text = Arg.WideString;
				}
				else
				{
					Text = u"(null)";
				}
				break;
			case FPrintfArg::EKind::AnsiString:
				Text = Arg.AnsiString ? std::u16string(ANSI_TO_TCHAR(Arg.AnsiString)) : std::u16string(u"(null)");
				break;
			case FPrintfArg::EKind::Utf8String:
				Text = Arg.Utf8String ? std::u16string(FUTF8ToTCHAR(Arg.Utf8String).Get()) : std::u16string(u"(null)");
				break;
			case FPrintfArg::EKind::Pointer:
				if (!Arg.Pointer)
				{
					Text = u"(null)";
					break;
				}
				[[fallthrough]];
			default:
			{
				// A number given to "%s" is written in its plain form, so 42 shows as "42";
				// non-null pointers arrive here by the fallthrough.
				const std::string Narrow = Arg.Kind == FPrintfArg::EKind::Float ? FormatNumber("%g", Arg.Float)
					: Arg.Kind == FPrintfArg::EKind::Signed                   ? FormatNumber("%lld", static_cast<long long>(Arg.Signed))
					: Arg.Kind == FPrintfArg::EKind::Unsigned                 ? FormatNumber("%llu", static_cast<unsigned long long>(Arg.Unsigned))
																			  : FormatNumber("%p", Arg.Pointer);
				Text.assign(Narrow.begin(), Narrow.end());
				break;
			}
		}
		int32 Len = static_cast<int32>(std::min<size_t>(Text.size(), static_cast<size_t>(0x7fffffff)));
		if (Spec.Precision >= 0)
		{
			// Precision counts UTF-16 units. With a precision of 1, text that opens with a
			// surrogate pair therefore writes nothing.
			Len = std::min(Len, Spec.Precision);
			// Never cut a surrogate pair in half.
			if (Len > 0 && Len < static_cast<int32>(Text.size()) && Text[Len - 1] >= 0xD800 && Text[Len - 1] <= 0xDBFF)
			{
				--Len;
			}
		}
		WritePadded(Sink, Spec, Text.data(), Len);
	}

	void FormatOne(FPrintfSink& Sink, const FSpec& Spec, const FPrintfArg& Arg)
	{
		switch (Spec.Conversion)
		{
			case TEXT('s'):
			case TEXT('S'):
				FormatString(Sink, Spec, Arg);
				return;
			case TEXT('c'):
			case TEXT('C'):
			{
				// Only the low 16 bits survive, so one "%c" writes a single UTF-16 unit.
				const TCHAR Char = static_cast<TCHAR>(AsUnsigned(Arg));
				WritePadded(Sink, Spec, &Char, 1);
				return;
			}
			case TEXT('d'):
			case TEXT('i'):
				// The kind outranks the letter: 2.5 under "%d" goes through 'g' and prints 2.5,
				// and an unsigned value above the int64 range does not turn negative.
				if (Arg.Kind == FPrintfArg::EKind::Float)
				{
					WriteAscii(Sink, FormatNumber(NarrowSpec(Spec, "", 'g'), Arg.Float));
				}
				else if (Arg.Kind == FPrintfArg::EKind::Unsigned)
				{
					WriteAscii(Sink, FormatNumber(NarrowSpec(Spec, "ll", 'u'), static_cast<unsigned long long>(Arg.Unsigned)));
				}
				else
				{
					WriteAscii(Sink, FormatNumber(NarrowSpec(Spec, "ll", 'd'), static_cast<long long>(AsSigned(Arg))));
				}
				return;
			case TEXT('u'):
			case TEXT('x'):
			case TEXT('X'):
			case TEXT('o'):
				WriteAscii(Sink, FormatNumber(NarrowSpec(Spec, "ll", static_cast<char>(Spec.Conversion)), static_cast<unsigned long long>(AsUnsigned(Arg))));
				return;
			case TEXT('p'):
				WriteAscii(Sink, FormatNumber(NarrowSpec(Spec, "", 'p'), reinterpret_cast<const void*>(static_cast<UPTRINT>(AsUnsigned(Arg)))));
				return;
			default:
			{
				// e E f F g G a A
				double Value = 0.0;
				switch (Arg.Kind)
				{
					case FPrintfArg::EKind::Float:
						Value = Arg.Float;
						break;
					case FPrintfArg::EKind::Signed:
						Value = static_cast<double>(Arg.Signed);
						break;
					case FPrintfArg::EKind::Unsigned:
						Value = static_cast<double>(Arg.Unsigned);
						break;
					default:
						// Strings and pointers have no floating-point value, so they are written
						// as text, where the precision now limits the length.
						FormatString(Sink, Spec, Arg);
						return;
				}
				WriteAscii(Sink, FormatNumber(NarrowSpec(Spec, "", static_cast<char>(Spec.Conversion)), Value));
				return;
			}
		}
	}

	bool IsConversion(TCHAR Char)
	{
		switch (Char)
		{
			case TEXT('d'): case TEXT('i'): case TEXT('u'): case TEXT('o'): case TEXT('x'): case TEXT('X'):
			case TEXT('c'): case TEXT('C'): case TEXT('s'): case TEXT('S'): case TEXT('p'):
			case TEXT('e'): case TEXT('E'): case TEXT('f'): case TEXT('F'): case TEXT('g'): case TEXT('G'):
			case TEXT('a'): case TEXT('A'):
				return true;
			default:
				return false;
		}
	}

	int32 ReadNumber(const TCHAR*& Cursor)
	{
		int64 Value = 0;
		while (*Cursor >= TEXT('0') && *Cursor <= TEXT('9'))
		{
			// Clamping after each digit keeps the sum small however long the number is, while the
			// loop still consumes all its digits.
			Value = std::min<int64>(Value * 10 + (*Cursor - TEXT('0')), MaxFieldWidth);
			++Cursor;
		}
		return static_cast<int32>(Value);
	}
}

namespace UE::Core::Private
{
	void FormatPrintf(FPrintfSink& Sink, const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs)
	{
		if (!Format)
		{
			return;
		}
		int32 NextArg = 0;
		const TCHAR* Cursor = Format;
		while (*Cursor)
		{
			const TCHAR* Literal = Cursor;
			while (*Cursor && *Cursor != TEXT('%'))
			{
				++Cursor;
			}
			if (Cursor != Literal)
			{
				Sink.Write(Literal, static_cast<int32>(Cursor - Literal));
			}
			if (!*Cursor)
			{
				break;
			}

			// The '%' is remembered so that an unknown specifier can be echoed from its beginning.
			const TCHAR* SpecStart = Cursor++;
			if (*Cursor == TEXT('%'))
			{
				Sink.Write(Cursor++, 1);
				continue;
			}

			FSpec Spec;
			// Flags may come in any order and repeat. A leading '0' is taken here, so "%08d" sets
			// bZero and leaves 8 as the width.
			for (;; ++Cursor)
			{
				if (*Cursor == TEXT('-'))
				{
					Spec.bLeft = true;
				}
				else if (*Cursor == TEXT('+'))
				{
					Spec.bPlus = true;
				}
				else if (*Cursor == TEXT(' '))
				{
					Spec.bSpace = true;
				}
				else if (*Cursor == TEXT('0'))
				{
					Spec.bZero = true;
				}
				else if (*Cursor == TEXT('#'))
				{
					Spec.bAlt = true;
				}
				else
				{
					break;
				}
			}
			if (*Cursor == TEXT('*'))
			{
				++Cursor;
				const int64 Width = NextArg < NumArgs ? AsSigned(Args[NextArg++]) : 0;
				// A negative '*' width asks for left alignment: -8 acts like "-8" written in the
				// format.
				if (Width < 0)
				{
					Spec.bLeft = true;
				}
				Spec.Width = static_cast<int32>(std::min<int64>(Width < 0 ? -(Width + 1) + 1 : Width, MaxFieldWidth));
			}
			else
			{
				Spec.Width = ReadNumber(Cursor);
			}
			if (*Cursor == TEXT('.'))
			{
				++Cursor;
				if (*Cursor == TEXT('*'))
				{
					++Cursor;
					const int64 Precision = NextArg < NumArgs ? AsSigned(Args[NextArg++]) : 0;
					// A negative precision counts as none given, as in C.
					Spec.Precision = Precision < 0 ? -1 : static_cast<int32>(std::min<int64>(Precision, MaxFieldWidth));
				}
				else
				{
					Spec.Precision = ReadNumber(Cursor);
				}
			}
			// Size modifiers are skipped because each argument already knows its kind and size.
			while (*Cursor == TEXT('h') || *Cursor == TEXT('l') || *Cursor == TEXT('L') || *Cursor == TEXT('q') || *Cursor == TEXT('j') || *Cursor == TEXT('z') || *Cursor == TEXT('t'))
			{
				++Cursor;
			}
			if (*Cursor == TEXT('I') && Cursor[1] == TEXT('6') && Cursor[2] == TEXT('4'))
			{
				Cursor += 3;
			}
			if (!IsConversion(*Cursor))
			{
				// Not a conversion we know: show the text as written rather than guess.
				if (*Cursor)
				{
					++Cursor;
				}
				Sink.Write(SpecStart, static_cast<int32>(Cursor - SpecStart));
				continue;
			}
			Spec.Conversion = *Cursor++;
			// A specifier with no argument left writes nothing, and surplus arguments are ignored.
			if (NextArg < NumArgs)
			{
				FormatOne(Sink, Spec, Args[NextArg++]);
			}
		}
	}
}
