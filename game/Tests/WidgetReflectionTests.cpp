/*
 * Pins down the reflected members of the screen and button widget classes, so that a changed type,
 * edit right, script visibility or access shows up as a failing test. Each table row gives a name,
 * a property kind and its flags, and ExpectMembers passes the rows on with one shared flag mask.
 */
#include "UI/QV_CommonActivatableWidget.h"
#include "CommonTextBlock.h"
#include "UI/QV_CommonButtonBase.h"
#include "UObject/UnrealType.h"

#include "ReflectedFieldChecks.h"

#include <gtest/gtest.h>

namespace
{
	// The class's own reflected members in declaration order, each with exactly the flags that say
	// who may edit it, whether scripts see it, and its access.
	void ExpectMembers(const UClass* Class, const TArray<FExpectedField>& Members)
	{
		const EPropertyFlags Declared = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_BlueprintCallable | CPF_BlueprintAssignable
			| CPF_ExposeOnSpawn | CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate | CPF_EditConst | CPF_InstancedReference | CPF_Config
			| CPF_NativeAccessSpecifierPublic | CPF_NativeAccessSpecifierProtected | CPF_NativeAccessSpecifierPrivate;
		ExpectOwnFields(Class, Declared, Members);
	}
}

TEST(WidgetReflection, ScreenAndButtonMembers)
{
	// OnBackSelected is callable but not assignable: scripts may broadcast it but not bind to it.
	ExpectMembers(UQV_CommonActivatableWidget::StaticClass(), {
		{TEXT("OnBackSelected"), &KindOf<FMulticastInlineDelegateProperty>, CPF_BlueprintCallable | CPF_NativeAccessSpecifierPublic},
		{TEXT("bIsLevelUI"), &KindOf<FBoolProperty>, CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierProtected},
	});
	ExpectMembers(UQV_CommonButtonBase::StaticClass(), {
		{TEXT("bIsVirtualCursorInteractable"), &KindOf<FBoolProperty>, CPF_Edit | CPF_BlueprintVisible | CPF_ExposeOnSpawn | CPF_NativeAccessSpecifierPublic},
		{TEXT("ButtonTextBlock"), &KindOf<FObjectProperty>, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic},
		{TEXT("NormalTextStyle"), &KindOf<FClassProperty>, CPF_Edit | CPF_NativeAccessSpecifierPublic},
		{TEXT("HoveredTextStyle"), &KindOf<FClassProperty>, CPF_Edit | CPF_NativeAccessSpecifierPublic},
	});
	// The kind check above only proves a class property; MetaClass holds the base class that a
	// chosen style must have.
	EXPECT_EQ(CastField<FClassProperty>(UQV_CommonButtonBase::StaticClass()->FindPropertyByName(TEXT("NormalTextStyle")))->MetaClass, UCommonTextStyle::StaticClass());
}
