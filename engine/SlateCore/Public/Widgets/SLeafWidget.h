/*
 * Answers with the shared empty child list and seals both child hooks, so that subclasses can
 * neither report nor arrange children.
 */
#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SWidget.h"

// A widget without children.
class SLATECORE_API SLeafWidget : public SWidget
{
public:
	virtual FChildren* GetChildren() override final { return &FNoChildren::NoChildrenInstance; }

protected:
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override final {}
};
