/*
 * Checks that a TAttribute answers from a stored value or a bound getter, and what it answers when
 * it is unset or the getter's object is gone.
 */
#include "CoreTestHelpers.h"

#include "Misc/Attribute.h"

TEST(AttributeTests, StoredValuesGettersAndDefaults)
{
	TAttribute<int32> Unset;
	EXPECT_FALSE(Unset.IsSet());
	EXPECT_EQ(Unset.Get(7), 7);

	TAttribute<int32> Stored = 3;
	EXPECT_TRUE(Stored.IsSet());
	EXPECT_FALSE(Stored.IsBound());
	EXPECT_EQ(Stored.Get(7), 3);

	int32 Source = 10;
	TAttribute<int32> Bound = TAttribute<int32>::CreateLambda([&Source]() { return Source; });
	EXPECT_TRUE(Bound.IsBound());
	EXPECT_EQ(Bound.Get(), 10);
	Source = 11;
	EXPECT_EQ(Bound.Get(), 11) << "a getter is asked on every read";

	Bound.Set(4);
	Source = 12;
	EXPECT_FALSE(Bound.IsBound());
	EXPECT_EQ(Bound.Get(), 4) << "setting a value drops the getter";
}

TEST(AttributeTests, AGetterWhoseObjectDiedKeepsItsLastAnswer)
{
	struct FSource : public TSharedFromThis<FSource>
	{
		int32 Value = 5;
		int32 GetValue() const { return Value; }
	};
	TSharedPtr<FSource> Source = MakeShared<FSource>();
	const TAttribute<int32> Attribute = TAttribute<int32>::Create(TAttribute<int32>::FGetter::CreateSP(Source.ToSharedRef(), &FSource::GetValue));
	EXPECT_EQ(Attribute.Get(), 5);
	// The getter made by CreateSP holds the object only weakly, so this reset destroys it. The 5
	// expected below is the answer kept from the earlier Get().
	Source.Reset();
	EXPECT_FALSE(Attribute.IsBound());
	EXPECT_EQ(Attribute.Get(), 5);
}
