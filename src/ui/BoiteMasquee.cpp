#include "BoiteMasquee.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "NumeroNational.h"

namespace korvel::ui {
namespace {

// The line edit's own mask for ours. The places to fill use the line edit's "optional" mask
// characters, which take the prompt character as a blank: that lets a partly filled text such as
// "1_/__/____" be set back as it reads. What each place accepts is checked before, by our rules.
QString masqueQt(const QString& masque) {
  if (masque.isEmpty()) return {};
  static const QString speciaux = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
  QString m;
  for (const QChar c : masque) {
    if (c == u'#')
      m += u'0';
    else if (c == u'?')
      m += u'a';
    else if (c == u'A')
      m += u'n';
    else if (c == u'&')
      m += u'x';
    else {
      if (speciaux.contains(c)) m += u'\\';
      m += c;
    }
  }
  return m + u';' + kInvite;
}

bool lettre(QChar c) { return c.unicode() < 256 && c.isLetter(); }
bool chiffre(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<QString> masqueFormatNumero(int index) {
  switch (index) {
    case 0: return QString::fromLatin1(kMasqueNumeroNational.data(), static_cast<int>(kMasqueNumeroNational.size()));
    case 1: return QStringLiteral("??_##_###_###_A####");
    case 2: return QString();
    default: return std::nullopt;
  }
}

bool estPlaceSaisie(QChar m) { return m == u'#' || m == u'?' || m == u'A' || m == u'&'; }

bool caractereAccepte(QChar m, QChar c) {
  if (m == u'#') return chiffre(c);
  if (m == u'?') return lettre(c);
  if (m == u'A') return lettre(c) || chiffre(c);
  if (m == u'&') return c.isPrint() && c != u' ';
  return false;
}

QString texteVide(const QString& masque) {
  QString t;
  for (const QChar m : masque) t += estPlaceSaisie(m) ? kInvite : m;
  return t;
}

bool texteConforme(const QString& masque, const QString& texte) {
  if (masque.isEmpty()) return true;
  if (texte.size() != masque.size()) return false;
  for (qsizetype i = 0; i < masque.size(); ++i) {
    const QChar m = masque[i], c = texte[i];
    if (estPlaceSaisie(m)) {
      if (c != kInvite && !caractereAccepte(m, c)) return false;
    } else if (c != m) {
      return false;
    }
  }
  return true;
}

BoiteMasquee::BoiteMasquee(QWidget* parent) : QLineEdit(parent) {}

BoiteMasquee::BoiteMasquee(const QString& masque, QWidget* parent) : QLineEdit(parent) { setMasque(masque); }

void BoiteMasquee::setMasque(const QString& masque) {
  masque_ = masque;
  setInputMask(QString());
  setText(QString());
  setInputMask(masqueQt(masque_));
  if (!masque_.isEmpty()) setText(texteVide(masque_));
  // An emptied box is typed into from its first place, not from the end of its prompts.
  setCursorPosition(premierePlaceLibre());
}

QString BoiteMasquee::texte() const { return masque_.isEmpty() ? text() : displayText(); }

bool BoiteMasquee::setTexte(const QString& t) {
  if (!texteConforme(masque_, t)) return false;
  setText(t);
  return true;
}

bool BoiteMasquee::setTexteOuVider(const QString& t) {
  if (setTexte(t)) return true;
  vider();
  return false;
}

void BoiteMasquee::vider() { setMasque(masque_); }

bool BoiteMasquee::estVide() const { return texte() == texteVide(masque_); }

int BoiteMasquee::premierePlaceLibre() const {
  if (masque_.isEmpty()) return 0;
  const QString t = texte();
  for (qsizetype i = 0; i < masque_.size() && i < t.size(); ++i)
    if (estPlaceSaisie(masque_[i]) && t[i] == kInvite) return static_cast<int>(i);
  return static_cast<int>(t.size());
}

void BoiteMasquee::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (masque_.isEmpty()) return;
  const int libre = premierePlaceLibre();
  switch (e->reason()) {
    case Qt::MouseFocusReason:
      return;  // the click itself places the cursor
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      // Back from a menu of the same window: a cursor inside the typed text stays where it was.
      if (cursorPosition() <= libre) return;
      break;
    default:
      // Opening, Tab, and the window coming back to the front from another window: the breeder
      // types on from the first free place, wherever the cursor was left.
      break;
  }
  deselect();
  setCursorPosition(libre);
}

void BoiteMasquee::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  if (masque_.isEmpty() || hasSelectedText()) return;
  const int libre = premierePlaceLibre();
  if (cursorPosition() > libre) setCursorPosition(libre);
}

void BoiteMasquee::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  const bool commande = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!masque_.isEmpty() && !commande && t.size() == 1 && t[0].isPrint()) {
    const QChar c = t[0];
    const int debut = hasSelectedText() ? selectionStart() : cursorPosition();
    int place = debut;
    while (place < masque_.size() && !estPlaceSaisie(masque_[place])) {
      // A typed fixed character moves over the fixed characters up to it, as the line edit does.
      if (masque_[place] == c) {
        QLineEdit::keyPressEvent(e);
        return;
      }
      ++place;
    }
    if (place >= masque_.size() || c == kInvite || !caractereAccepte(masque_[place], c)) {
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

}  // namespace korvel::ui
