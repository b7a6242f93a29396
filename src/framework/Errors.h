#pragma once
// The layer's error kinds, named as the desktop framework names them. A nil picture,
// a row index out of range or a missing control raises one of these, never undefined
// behaviour; an error that escapes a handler is reported and the program goes on.

#include <QString>
#include <stdexcept>

namespace fw {

class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const QString& message = {})
      : std::runtime_error(message.toStdString()), mMessage(message) {}
  const QString& Message() const { return mMessage; }
  virtual QString KindName() const { return "RuntimeException"; }

 private:
  QString mMessage;
};

#define FW_DECLARE_ERROR(Name)                                        \
  class Name : public RuntimeException {                              \
   public:                                                            \
    using RuntimeException::RuntimeException;                         \
    QString KindName() const override { return #Name; }               \
  };

FW_DECLARE_ERROR(IllegalCastException)
FW_DECLARE_ERROR(KeyNotFoundException)
FW_DECLARE_ERROR(NilObjectException)
FW_DECLARE_ERROR(OutOfBoundsException)
FW_DECLARE_ERROR(OutOfMemoryException)
FW_DECLARE_ERROR(StackOverflowException)
FW_DECLARE_ERROR(TypeMismatchException)
FW_DECLARE_ERROR(UnsupportedFormatException)
FW_DECLARE_ERROR(EndException)
FW_DECLARE_ERROR(InvalidParentException)
FW_DECLARE_ERROR(UnsupportedOperationException)

#undef FW_DECLARE_ERROR

// Thrown by Quit(): unwinds the running handler to the event dispatch.
struct QuitRequest {
  int code = 0;
};

}  // namespace fw
