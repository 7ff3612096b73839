/*
 * Checks the text form of property values in both directions, going through the reflected
 * properties of a fixture object. Export and Import look a property up by name and hand it the
 * object as container, and the tests compare the resulting text or the accepted result. Valid
 * spellings are imported and exported again to see the normal form, and invalid ones have to be
 * refused.
 */
#include "ReflectionFixture.h"
#include "TestText.h"

#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// An unknown name stops the run at the check, so a misspelt property in a table cannot pass as
	// a refused import.
	FProperty* PropertyOf(UStruct* Owner, const TCHAR* Name)
	{
		FProperty* Property = Owner->FindPropertyByName(FName(Name));
		check(Property);
		return Property;
	}

	// Passes null as the default value, so the complete value is written and not just its
	// difference from a default. Index 0 selects the first element of a fixed-size array.
	FString Export(UObject* Object, const TCHAR* Name, int32 PortFlags = PPF_None)
	{
		FString Text;
		PropertyOf(Object->GetClass(), Name)->ExportText_InContainer(0, Text, Object, nullptr, Object, PortFlags);
		return Text;
	}

	// The property returns the position after the text it consumed, or null when the text is no
	// value for it. That pointer is reduced to success or failure.
	bool Import(UObject* Object, const TCHAR* Name, const TCHAR* Text, int32 PortFlags = PPF_None)
	{
		return PropertyOf(Object->GetClass(), Name)->ImportText_InContainer(Text, Object, Object, PortFlags) != nullptr;
	}
}

TEST(PropertyText, ValuesExportInTheEngineTextForm)
{
	// The fixed name makes the object's path predictable; it appears in the Self text that the
	// expected object references use.
	UFixtureObject* Object = NewObject<UFixtureObject>(GetTransientPackage(), TEXT("TextExport"));
	Object->Counter = -12;
	Object->Ratio = 1.5;
	Object->Big = 9000000000LL;
	Object->Title = TEXT("say \"hi\"\\now");
	Object->Mode = EFixtureMode::Busy;
	Object->Plain = FP_Second;
	Object->bBitB = 1;
	Object->Point.X = 3;
	Object->Point.Tags = {TEXT("A"), TEXT("B C")};
	Object->Items = {Object, nullptr};
	Object->Lookup.Add(TEXT("Me"), Object);
	Object->KindClass = UFixtureChild::StaticClass();
	Object->Soft = FSoftObjectPath(TEXT("/Game/Textures/T_Sticker.T_Sticker"));
	Object->Caption = FText::AsCultureInvariant(FString(TEXT("Hello")));

	EXPECT_EQ(Export(Object, TEXT("Counter")), TEXT("-12"));
	EXPECT_EQ(Export(Object, TEXT("Ratio")), TEXT("1.500000"));
	EXPECT_EQ(Export(Object, TEXT("Big")), TEXT("9000000000"));
	EXPECT_EQ(Export(Object, TEXT("Title")), TEXT("say \"hi\"\\now"));
	// Delimited output wraps the string in quotes and escapes quotes and backslashes inside it,
	// while the plain form above is the raw text.
	EXPECT_EQ(Export(Object, TEXT("Title"), PPF_Delimited), TEXT("\"say \\\"hi\\\"\\\\now\""));
	EXPECT_EQ(Export(Object, TEXT("Mode")), TEXT("Busy"));
	EXPECT_EQ(Export(Object, TEXT("Plain")), TEXT("FP_Second"));
	EXPECT_EQ(Export(Object, TEXT("bBitA")), TEXT("False"));
	EXPECT_EQ(Export(Object, TEXT("bBitB")), TEXT("True"));
	// Members of the structure come first and the inherited BaseValue last. The tag "B C" is
	// quoted because of its space, while A stays bare.
	EXPECT_EQ(Export(Object, TEXT("Point")), TEXT("(X=3,Y=2.500000,Label=\"Null\",Tags=(A,\"B C\"),Ref=None,bFlag=False,BaseValue=0)"));
	const FString Self = TEXT("/Script/CoreUObjectTests.FixtureObject'/Engine/Transient.TextExport'");
	EXPECT_EQ(Export(Object, TEXT("Items")), FString(TEXT("(")) + Self + TEXT(",None)"));
	EXPECT_EQ(Export(Object, TEXT("Lookup")), FString(TEXT("((Me,")) + Self + TEXT("))"));
	EXPECT_EQ(Export(Object, TEXT("KindClass")), TEXT("/Script/CoreUObject.Class'/Script/CoreUObjectTests.FixtureChild'"));
	EXPECT_EQ(Export(Object, TEXT("Target")), TEXT("None"));
	EXPECT_EQ(Export(Object, TEXT("Soft")), TEXT("/Game/Textures/T_Sticker.T_Sticker"));
	EXPECT_EQ(Export(Object, TEXT("Caption")), TEXT("INVTEXT(\"Hello\")"));
	EXPECT_EQ(Export(Object, TEXT("Points")), TEXT("()"));
}

TEST(PropertyText, ExportedValuesImportBackAndWithDefaultsOnlyChangesAreWritten)
{
	UFixtureObject* Source = NewObject<UFixtureObject>();
	Source->Point.X = 8;
	// Comma, parenthesis and quote all have a meaning in structure text, so this label survives
	// the round trip only if it is quoted and escaped properly.
	Source->Point.Label = TEXT("a,b)\"c");
	Source->Point.Tags = {TEXT("One"), TEXT("Two")};
	Source->Points.AddDefaulted(2);
	Source->Points[1].Y = -1.25f;
	Source->Lookup.Add(TEXT("Self"), Source);
	Source->Mode = EFixtureMode::Done;
	UFixtureObject* Target = NewObject<UFixtureObject>();
	for (const TCHAR* Name : {TEXT("Point"), TEXT("Points"), TEXT("Lookup"), TEXT("Mode"), TEXT("Ratio")})
	{
		SCOPED_TRACE(ToUtf8(Name));
		const FString Text = Export(Source, Name);
		EXPECT_TRUE(Import(Target, Name, *Text)) << ToUtf8(Text);
		// Compares the values themselves, which also catches a loss that both texts would hide.
		EXPECT_TRUE(PropertyOf(Source->GetClass(), Name)->Identical_InContainer(Source, Target));
	}

	FString Delta;
	FFixturePoint Defaults;
	FFixturePoint Changed;
	Changed.X = 5;
	// With a default structure to compare against, members that are equal are left out. X is 5
	// against a default of 1, and everything else matches, which leaves "(X=5)".
	FFixturePoint::StaticStruct()->ExportText(Delta, &Changed, &Defaults, nullptr, PPF_None, nullptr);
	EXPECT_EQ(Delta, TEXT("(X=5)"));
}

TEST(PropertyText, ImportAcceptsTheEngineSpellings)
{
	UFixtureObject* Object = NewObject<UFixtureObject>();
	// One row is a property, the text to import and the text expected on export. All rows work on
	// the same object in order, so a later row for a property overwrites the earlier value.
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
		const TCHAR* Exported;
	} Cases[] = {
		{TEXT("Counter"), TEXT("  42"), TEXT("42")},
		{TEXT("Counter"), TEXT("0x10"), TEXT("16")},
		{TEXT("Counter"), TEXT("3.9"), TEXT("3")},
		{TEXT("Ratio"), TEXT("-2.5e1"), TEXT("-25.000000")},
		{TEXT("bBitA"), TEXT("true"), TEXT("True")},
		{TEXT("bBitA"), TEXT("No"), TEXT("False")},
		{TEXT("Mode"), TEXT("EFixtureMode::Done"), TEXT("Done")},
		{TEXT("Mode"), TEXT("3"), TEXT("Busy")},
		{TEXT("Plain"), TEXT("FP_Second"), TEXT("FP_Second")},
		{TEXT("Level"), TEXT("High"), TEXT("High")},
		{TEXT("Title"), TEXT("plain text, with commas"), TEXT("plain text, with commas")},
		{TEXT("Caption"), TEXT("NSLOCTEXT(\"Ns\", \"Key\", \"Source\")"), TEXT("NSLOCTEXT(\"Ns\", \"Key\", \"Source\")")},
		{TEXT("Point"), TEXT("( X = 9 , Unknown=(1,2), Label=\"q\" )"), TEXT("(X=9,Y=2.500000,Label=\"q\",Tags=(),Ref=None,bFlag=False,BaseValue=0)")},
		{TEXT("KindClass"), TEXT("/Script/CoreUObjectTests.FixtureChild"), TEXT("/Script/CoreUObject.Class'/Script/CoreUObjectTests.FixtureChild'")},
		{TEXT("KindClass"), TEXT("None"), TEXT("None")},
		{TEXT("Soft"), TEXT("/Script/CoreUObjectTests.FixtureObject"), TEXT("/Script/CoreUObjectTests.FixtureObject")},
		{TEXT("Target"), TEXT("Class'/Script/CoreUObjectTests.FixtureObject'"), TEXT("/Script/CoreUObject.Class'/Script/CoreUObjectTests.FixtureObject'")},
	};
	// The rows show that leading blanks are skipped, 0x10 is read as 16, 3.9 is cut to 3, and the
	// number 3 selects Busy. The Point row also skips an unknown member together with its nested
	// parentheses, and Y keeps its 2.5.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(FString(Case.Property) + TEXT(" <- ") + Case.Text));
		EXPECT_TRUE(Import(Object, Case.Property, Case.Text));
		EXPECT_EQ(Export(Object, Case.Property), Case.Exported);
	}
	// The soft path imported above names a class that is already in memory, so it resolves without
	// loading anything.
	EXPECT_TRUE(Object->Soft.Get() == UFixtureObject::StaticClass());
}

// Covers text of the wrong kind, unclosed brackets and quotes, and references to objects that do
// not exist or have the wrong class. Mode refuses 2 because its enumerators have the values 0, 3
// and 4.
TEST(PropertyText, TextThatIsNoValueOfThePropertyIsRefused)
{
	UFixtureObject* Object = NewObject<UFixtureObject>();
	Object->Counter = 7;
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Text;
		int32 PortFlags;
	} Cases[] = {
		{TEXT("Counter"), TEXT("seven"), PPF_None},
		{TEXT("Counter"), TEXT(""), PPF_None},
		{TEXT("bBitA"), TEXT("maybe"), PPF_None},
		{TEXT("Mode"), TEXT("Sleeping"), PPF_None},
		{TEXT("Mode"), TEXT("2"), PPF_None},
		{TEXT("Point"), TEXT("X=1"), PPF_None},
		{TEXT("Point"), TEXT("(X=1"), PPF_None},
		{TEXT("Point"), TEXT("(X=one)"), PPF_None},
		{TEXT("Points"), TEXT("((X=1),"), PPF_None},
		{TEXT("Lookup"), TEXT("((Key))"), PPF_None},
		{TEXT("Items"), TEXT("(/Script/NoSuch.Thing)"), PPF_None},
		{TEXT("KindClass"), TEXT("/Script/CoreUObjectTests.FixtureWithin"), PPF_None},
		{TEXT("Target"), TEXT("/Engine/Transient.DoesNotExist"), PPF_None},
		{TEXT("Caption"), TEXT("NSLOCTEXT(\"Ns\")"), PPF_None},
		{TEXT("Title"), TEXT("\"unterminated"), PPF_Delimited},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(FString(Case.Property) + TEXT(" <- ") + Case.Text));
		EXPECT_FALSE(Import(Object, Case.Property, Case.Text, Case.PortFlags));
	}
	// The refused imports into Counter must not have touched the value set at the start.
	EXPECT_EQ(Object->Counter, 7);
}
