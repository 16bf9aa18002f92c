#pragma once
// The masked box: a line edit whose text keeps its fixed and prompt characters. Mask characters:
// "#" a digit, "?" a letter, "A" a letter or a digit, "&" any character; every other character of
// the mask is fixed.
// The prompt character is "_": an empty date box reads "__/__/____", an empty time box "__:__".
//
// Read the box with texte(), never with QLineEdit::text(), which drops the prompt characters
// ("__/__/____" would read "//").
#include <QLineEdit>

class QFocusEvent;
class QMouseEvent;
#include <QString>
#include <optional>

namespace korvel::ui {

inline constexpr QChar kInvite = u'_';
inline constexpr const char* kMasqueDate = "##/##/####";
inline constexpr const char* kMasqueHeure = "##:##";

// The masks of the three formats of an identification number, as their option buttons choose them:
// 0 "Nouveau" "??_###_###_#####", 1 "Ancien" "??_##_###_###_A####", 2 "Libre" (no mask); nothing for
// any other index.
std::optional<QString> masqueFormatNumero(int index);

// True when `c` may stand at a place of the mask whose character is `m` ("#", "?", "A" or "&").
bool caractereAccepte(QChar m, QChar c);
// True when `m` is one of the mask characters that take a typed character.
bool estPlaceSaisie(QChar m);
// The text of an empty box of that mask: fixed characters kept, "_" at every place to fill.
QString texteVide(const QString& masque);
// True when `texte` fits the mask: same length, the fixed characters in place, and at every place
// to fill either "_" or a character that the place accepts. Every text fits an empty mask.
bool texteConforme(const QString& masque, const QString& texte);

class BoiteMasquee : public QLineEdit {
  Q_OBJECT
 public:
  explicit BoiteMasquee(QWidget* parent = nullptr);
  BoiteMasquee(const QString& masque, QWidget* parent);

  const QString& masque() const { return masque_; }
  // Sets the mask and empties the box (its text becomes the empty text of the mask). An empty
  // mask makes a plain box that takes any text.
  void setMasque(const QString& masque);

  // The whole text with its fixed and prompt characters ("07/03/2009", "__/__/____").
  QString texte() const;
  // Sets the text; a text that does not fit the mask is refused (false) and the box is unchanged.
  bool setTexte(const QString& texte);
  // Sets the text when it fits the mask, else empties the box; true when the text was taken.
  bool setTexteOuVider(const QString& texte);
  // Empties the box as the program always did: mask cleared, text "", mask set again, giving the
  // empty text of the mask ("__/__/____").
  void vider();
  // True when the box shows the empty text of its mask (or nothing, without a mask).
  bool estVide() const;
  // The first place to fill that still holds the prompt; the end of the text when every place is
  // filled (0 without a mask).
  int premierePlaceLibre() const;

 protected:
  // A box that gets the focus puts the cursor on its first free place, so that typing fills the
  // box from there: when a window opens with the focus in it, on Tab, and when the window comes
  // back to the front from another window (wherever the cursor was left). Back from a menu, a
  // cursor inside the typed text stays there.
  void focusInEvent(QFocusEvent* e) override;
  // A click past the typed text puts the cursor on the first free place too (a click inside the
  // typed text places it there, to correct a character).
  void mousePressEvent(QMouseEvent* e) override;
  // Typed characters fill the places in order: a character that the next place to fill does not
  // accept is refused, and "_" is never typed.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString masque_;
};

}  // namespace korvel::ui
