#pragma once
// Mail: a short message to the recipient kept in \Propos\Paramètres\Courrier.fic, handed to the
// user's mail program as a "mailto:" URL. Everything typed is percent-encoded into the URL: it
// can neither add a header nor reach a shell.
#include <QString>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "Resultat.h"

class QLineEdit;
class QPlainTextEdit;

namespace korvel::app {

inline constexpr const char* kFichierCourrier = "\\Propos\\Paramètres\\Courrier.fic";

// The recipient recorded in the settings; empty when none.
QString adresseCourrier();
// Empty when `adresse` is a usable mail address; otherwise the message telling what is wrong
// (no "@", blanks, line breaks or characters that would change the URL).
QString controlerAdresse(const QString& adresse);
// Records the recipient; refuses an unusable address.
Resultat enregistrerAdresseCourrier(const QString& adresse);
// "mailto:" URL of the message; nothing when the address is unusable. Line breaks of the
// subject become blanks; those of the message are written CR LF.
std::optional<QUrl> urlCourrier(const QString& adresse, const QString& objet, const QString& message);

class Courrier : public QWidget {
  Q_OBJECT
 public:
  explicit Courrier(QWidget* parent = nullptr);
  // "Envoyer": checks the address, records it when it changed, and opens the mail program on the
  // message; false (with a message shown) when it could not.
  bool envoyer();

 private:
  QLineEdit* destinataire_ = nullptr;
  QLineEdit* objet_ = nullptr;
  QPlainTextEdit* message_ = nullptr;
};

}  // namespace korvel::app
