/*
 * Binds fields in declaration order and stops at the first failure, leaving earlier ones bound.
 */
#include "platform/forms/FormFields.h"

#include "platform/core/Exception.h"

void FormFields::Bind(const TComponent& owner, const AnsiString& missing) const {
  for (const Field& field : fields_)
    if (!field.Set(owner.FindComponent(field.Name))) throw Exception(missing + field.Name);
}
