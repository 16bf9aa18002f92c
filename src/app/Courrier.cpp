/*
 * Checks a recipient, keeps it in a settings file and turns a typed message into a "mailto:" URL
 * for the desktop's mail program. The window fills the recipient from the settings when it is
 * built. On sending, the address is checked, recorded if it differs from the stored one, built
 * into the URL with subject and text, and passed to bureau(). controlerAdresse is the common gate:
 * the window, the recording and the URL builder each call it, so none of them relies on another
 * having done so.
 */
#include "Courrier.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "Bureau.h"
#include "Codec.h"
#include "Messages.h"
#include "Parametres.h"
#include "NomsFenetres.h"

namespace korvel::app {
namespace {
const QString kTitre = QStringLiteral("Trevane - Korvel - Courrier");

QString encode(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }
}  // namespace

QString adresseCourrier() {
  const auto valeurs = lireParametres(kFichierCourrier, 1);
  return QString::fromStdString(valeurs.empty() ? std::string() : valeurs[0]).trimmed();
}

QString controlerAdresse(const QString& adresse) {
  if (adresse.isEmpty()) return QStringLiteral("Aucun destinataire n'est indiqué.");
  for (const QChar c : adresse) {
    // Control characters are tested before blanks because a tab or a line feed also counts as a
    // space and would otherwise get the less precise message. The range 0x80 to 0x9F holds the C1
    // controls.
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
      return QStringLiteral("L'adresse du destinataire ne peut pas contenir de retour à la ligne ni de caractère de contrôle.");
    if (c.isSpace()) return QStringLiteral("L'adresse du destinataire ne peut pas contenir d'espace.");
    if (QStringLiteral("\"(),:;<>[\\]?&%#=/").contains(c))
      return QStringLiteral("L'adresse du destinataire ne peut pas contenir le caractère « %1 ».").arg(c);
  }
  // indexOf gives -1 without "@" and 0 when nothing precedes it, so a <= 0 covers both. A second
  // "@" is refused, and the part after it needs a point that is not the last character:
  // "nom@domaine" and "nom@domaine." both fail.
  const qsizetype a = adresse.indexOf(u'@');
  if (a <= 0 || a == adresse.size() - 1 || adresse.indexOf(u'@', a + 1) >= 0 || !adresse.mid(a + 1).contains(u'.') ||
      adresse.endsWith(u'.'))
    return QStringLiteral("L'adresse du destinataire doit être de la forme nom@domaine.fr.");
  // "?" was already refused in the loop above, so one found here comes from the conversion to code
  // page 1252 and marks a character that the settings file cannot hold.
  const std::string ecrit = versCp1252(adresse.toStdString());
  if (ecrit.find('?') != std::string::npos)
    return QStringLiteral("L'adresse du destinataire contient un caractère qui ne peut pas être enregistré.");
  return {};
}

Resultat enregistrerAdresseCourrier(const QString& adresse) {
  if (const QString e = controlerAdresse(adresse); !e.isEmpty()) return Resultat::echec(e.toStdString());
  return ecrireParametres(kFichierCourrier, {ValeurParametre::texte(adresse.toStdString())});
}

std::optional<QUrl> urlCourrier(const QString& adresse, const QString& objet, const QString& message) {
  if (!controlerAdresse(adresse).isEmpty()) return std::nullopt;
  QString sujet = objet;
  // The CR LF pair goes first so that it becomes one blank; the two replacements after it would
  // make two.
  sujet.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  sujet.replace(u'\r', u' ');
  sujet.replace(u'\n', u' ');
  QString corps = message;
  // All line ends are first brought to a single LF, then written as CR LF. Without the first two
  // steps, a CR LF already present would become CR CR LF.
  corps.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  corps.replace(u'\r', u'\n');
  corps.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));

  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(adresse, QUrl::DecodedMode);
  // Values percent-encoded beforehand: the query keeps them as they are, so no "&", "=", "#",
  // "%" or line break typed by the user can end a value or start another header.
  QUrlQuery q;
  QList<QPair<QString, QString>> elements;
  // Empty parts are left out, so a message with neither subject nor text gives a URL without a
  // query.
  if (!sujet.isEmpty()) elements.append({QStringLiteral("subject"), encode(sujet)});
  if (!corps.isEmpty()) elements.append({QStringLiteral("body"), encode(corps)});
  if (!elements.isEmpty()) {
    q.setQueryItems(elements);
    url.setQuery(q);
  }
  if (!url.isValid()) return std::nullopt;
  return url;
}

Courrier::Courrier(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(ui::noms::kCourrier);
  setWindowTitle(kTitre);
  auto* vertical = new QVBoxLayout(this);
  auto* formulaire = new QFormLayout;
  destinataire_ = new QLineEdit(adresseCourrier(), this);
  destinataire_->setObjectName("TextDestinataire");
  objet_ = new QLineEdit(this);
  objet_->setObjectName("TextObjet");
  message_ = new QPlainTextEdit(this);
  message_->setObjectName("TextMessage");
  formulaire->addRow(" Destinataire", destinataire_);
  formulaire->addRow(" Objet", objet_);
  formulaire->addRow(" Message", message_);
  vertical->addLayout(formulaire);
  auto* boutons = new QHBoxLayout;
  auto* envoyer = new QPushButton("Envoyer", this);
  envoyer->setObjectName("CommandEnvoyer");
  auto* fermer = new QPushButton("Fermer", this);
  fermer->setObjectName("CommandFermer");
  boutons->addStretch();
  boutons->addWidget(envoyer);
  boutons->addWidget(fermer);
  vertical->addLayout(boutons);
  connect(envoyer, &QPushButton::clicked, this, [this] { this->envoyer(); });
  connect(fermer, &QPushButton::clicked, this, &QWidget::close);
  resize(480, 320);
}

bool Courrier::envoyer() {
  const QString adresse = destinataire_->text().trimmed();
  if (const QString e = controlerAdresse(adresse); !e.isEmpty()) {
    ui::refuser(destinataire_, e, kTitre);
    return false;
  }
  // The file is written only when the address changed. A failed write is reported but does not
  // stop the message, since the URL is built from the typed address and not from the recorded one.
  if (adresse != adresseCourrier())
    if (const Resultat r = enregistrerAdresseCourrier(adresse); !r)
      ui::erreur(this, QString::fromStdString(r.message) + "\nLe message part tout de même vers cette adresse.", kTitre);
  const auto url = urlCourrier(adresse, objet_->text(), message_->toPlainText());
  if (!url || !bureau().ouvrirUrl(*url)) {
    ui::erreur(this, "Aucun programme de courrier n'a pu être ouvert pour ce message.", kTitre);
    return false;
  }
  // The fields are cleared only once the mail program was opened; the failure paths above return
  // earlier and leave the typed text in place.
  objet_->clear();
  message_->clear();
  close();
  return true;
}

}  // namespace korvel::app
