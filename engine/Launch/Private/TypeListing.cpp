/*
 * Prints the reflected types as text, one line for each type, function and struct member.
 * PrintReflectedTypes selects packages from CollectReflectedPackages and gives each to
 * PrintPackage, which sends classes, structs, enums and delegate signatures to their printers in
 * that order. The Describe functions only build strings; printing goes through PrintLine.
 */
#include "TypeListing.h"

#include "LaunchOutput.h"
#include "ReflectedPackages.h"
#include "ReflectionFlagNames.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace UE::Launch
{
	namespace
	{
		// Brings its own leading space, so callers can append it directly and a type without flags
		// gets no trailing blank.
		FString Bracketed(const TArray<FString>& Words)
		{
			return Words.IsEmpty() ? FString() : FString(TEXT(" [")) + FString::Join(Words, TEXT(", ")) + TEXT("]");
		}

		FString DescribeParameter(const FProperty& Parameter)
		{
			// A const reference carries the out flag too but is an input: it reads "const FString&
			// Name", while a true output reads "out int32& Count".
			const bool bOutput = Parameter.HasAnyPropertyFlags(CPF_OutParm) && !Parameter.HasAnyPropertyFlags(CPF_ConstParm);
			FString Text;
			if (bOutput)
			{
				Text += TEXT("out ");
			}
			if (Parameter.HasAnyPropertyFlags(CPF_ConstParm))
			{
				Text += TEXT("const ");
			}
			Text += Parameter.GetCPPType();
			if (Parameter.HasAnyPropertyFlags(CPF_OutParm | CPF_ReferenceParm))
			{
				Text += TEXT("&");
			}
			return Text + TEXT(" ") + Parameter.GetName();
		}

		FString DescribeFunction(const UFunction& Function)
		{
			TArray<FString> Parameters;
			FString Result = TEXT("void");
			// Parameters come first in a function's properties, so the loop ends at the first that
			// is none, such as a local variable. The return value is among them and moves to the
			// front: "bool Find(const FString& Name) [Native, Public]". Without one the result
			// stays void.
			for (TFieldIterator<FProperty> It(&Function, EFieldIteratorFlags::ExcludeSuper); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
			{
				if (It->HasAnyPropertyFlags(CPF_ReturnParm))
				{
					Result = It->GetCPPType();
				}
				else
				{
					Parameters.Add(DescribeParameter(**It));
				}
			}
			return FString::Printf(TEXT("%s %s(%s)"), *Result, *Function.GetName(), *FString::Join(Parameters, TEXT(", "))) + Bracketed(GetFunctionFlagNames(Function.FunctionFlags));
		}

		FString DescribeSuper(const UStruct* Super)
		{
			return Super ? FString(TEXT(" : ")) + Super->GetPathName() : FString();
		}

		void PrintClass(const UClass& Class)
		{
			TArray<FString> Flags = GetClassFlagNames(Class.ClassFlags);
			if (!Class.ClassConfigName.IsNone())
			{
				Flags.Add(FString(TEXT("config=")) + Class.ClassConfigName.ToString());
			}
			PrintLine(FString(TEXT("class ")) + Class.GetPathName() + DescribeSuper(Class.GetSuperClass()) + Bracketed(Flags));

			// Gathered first so they can be sorted by name; inherited functions are left to the
			// listing of the class that declares them.
			TArray<UFunction*> Functions;
			for (TFieldIterator<UFunction> It(&Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
			{
				Functions.Add(*It);
			}
			Functions.Sort([](const UFunction& A, const UFunction& B)
			               { return A.GetName() < B.GetName(); });
			for (const UFunction* Function : Functions)
			{
				PrintLine(FString(TEXT("  function ")) + DescribeFunction(*Function));
			}
		}

		void PrintStruct(const UScriptStruct& Struct)
		{
			PrintLine(FString(TEXT("struct ")) + Struct.GetPathName() + DescribeSuper(Struct.GetSuperStruct()) + Bracketed(GetStructFlagNames(Struct.StructFlags)));
			// Members keep the order of the struct's property chain and are not sorted, unlike a
			// class's functions.
			for (TFieldIterator<FProperty> It(&Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
			{
				PrintLine(FString::Printf(TEXT("  %s %s"), *It->GetCPPType(), *It->GetName()) + Bracketed(GetDeclaredPropertyFlagNames(It->PropertyFlags)));
			}
		}

		void PrintEnum(const UEnum& Enum)
		{
			TArray<FString> Values;
			// NumEnums also counts the generated MAX entry, so an enum that has one shows it as
			// its last value.
			for (int32 Index = 0; Index < Enum.NumEnums(); ++Index)
			{
				Values.Add(FString::Printf(TEXT("%s=%lld"), *Enum.GetNameStringByIndex(Index), static_cast<long long>(Enum.GetValueByIndex(Index))));
			}
			PrintLine(FString(TEXT("enum ")) + Enum.GetPathName() + TEXT(": ") + FString::Join(Values, TEXT(", ")));
		}

		void PrintPackage(const FReflectedPackage& Package)
		{
			PrintLine(FString(TEXT("package ")) + Package.Package->GetName());
			for (const UClass* Class : Package.Classes)
			{
				PrintClass(*Class);
			}
			for (const UScriptStruct* Struct : Package.Structs)
			{
				PrintStruct(*Struct);
			}
			for (const UEnum* Enum : Package.Enums)
			{
				PrintEnum(*Enum);
			}
			for (const UFunction* Signature : Package.Signatures)
			{
				PrintLine(FString(TEXT("delegate ")) + DescribeFunction(*Signature));
			}
		}
	}

	bool PrintReflectedTypes(const FString& PackageName, FString& OutError)
	{
		// "FSL" becomes "/Script/FSL", a name that starts with a slash is kept as it is, and an
		// empty one selects every package.
		const FString Wanted = PackageName.IsEmpty() || PackageName.StartsWith(TEXT("/")) ? PackageName : FString(TEXT("/Script/")) + PackageName;
		// Asking for everything succeeds even if there is nothing to list; only a named package
		// can be missing.
		bool bFound = Wanted.IsEmpty();
		for (const FReflectedPackage& Package : CollectReflectedPackages())
		{
			if (Wanted.IsEmpty() || Package.Package->GetName().Equals(Wanted, ESearchCase::IgnoreCase))
			{
				PrintPackage(Package);
				bFound = true;
			}
		}
		if (!bFound)
		{
			OutError = FString::Printf(TEXT("no script package %s holds reflected types"), *Wanted);
		}
		return bFound;
	}
}
