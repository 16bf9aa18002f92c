/*
 * Computes on numbers typed key by key and shows them in a small window that stays on top. Clicks
 * and typed keys both end in appuyer, which passes one character to the engine and then copies the
 * engine's display text into the read-only box. The engine keeps the number being typed as text
 * and turns it into a double only when an operation or "=" needs it. Its state is that text, the
 * accumulator, the pending operation and two flags, one for a new entry and one for an error.
 */
#include "Calcul.h"
#include "NomsFenetres.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace korvel::app {

// Twelve digits hide binary rounding: 0.1 + 0.2 shows 0.3. Large results take an exponent, so 1e15
// shows as 1e+15, a form that valeurAffichee can read back.
QString formaterResultat(double v) {
  if (v == 0) return QStringLiteral("0");  // also turns -0 into 0
  QString t = QString::number(v, 'g', 12);
  if (t == QLatin1String("-0")) t = QStringLiteral("0");
  return t;
}

void MoteurCalcul::effacer() {
  affichage_ = QStringLiteral("0");
  accumulateur_ = 0;
  enAttente_ = 0;
  nouvelleSaisie_ = true;
  erreur_ = false;
}

void MoteurCalcul::touches(std::string_view suite) {
  for (const char c : suite) touche(c);
}

void MoteurCalcul::touche(char c) {
  if (c >= '0' && c <= '9') return chiffre(c);
  switch (c) {
    case '.': case ',': return virgule();
    case '+': case '-': case '/': return operation(c);
    case '*': case 'x': case 'X': return operation('*');
    case '=': case '\r': case '\n': return egal();
    case 'C': case 'c': return effacer();
    default: return;
  }
}

// The first digit after an operation, "=" or a clear replaces the display; later ones are
// appended. After an error everything is cleared first, so the digit starts a fresh computation.
void MoteurCalcul::chiffre(char c) {
  if (erreur_) effacer();
  if (nouvelleSaisie_) {
    affichage_ = QString(QChar(c));
    nouvelleSaisie_ = false;
    return;
  }
  // A lone zero is replaced, so "0" then "7" gives "7" and not "07". "0." no longer equals "0" and
  // goes on growing.
  if (affichage_ == QLatin1String("0")) {
    affichage_ = QString(QChar(c));
    return;
  }
  // Only digits count towards the limit, not the point; a digit beyond the limit is dropped
  // without a message.
  int chiffres = 0;
  for (const QChar q : affichage_)
    if (q.isDigit()) ++chiffres;
  if (chiffres >= kChiffresMax) return;
  affichage_ += QChar(c);
}

void MoteurCalcul::virgule() {
  if (erreur_) effacer();
  if (nouvelleSaisie_) {
    affichage_ = QStringLiteral("0.");
    nouvelleSaisie_ = false;
    return;
  }
  if (!affichage_.contains(u'.')) affichage_ += u'.';
}

double MoteurCalcul::valeurAffichee() const {
  bool ok = false;
  const double v = affichage_.toDouble(&ok);
  return ok ? v : 0;
}

void MoteurCalcul::montrer(double v) { affichage_ = formaterResultat(v); }

// With no operation pending, the shown value simply becomes the accumulator. The accumulator is
// written only on success; the callers put the engine in its error state when this returns false.
bool MoteurCalcul::calculer() {
  const double b = valeurAffichee();
  double r = accumulateur_;
  switch (enAttente_) {
    case '+': r = accumulateur_ + b; break;
    case '-': r = accumulateur_ - b; break;
    case '*': r = accumulateur_ * b; break;
    case '/':
      if (b == 0) return false;
      r = accumulateur_ / b;
      break;
    default: r = b; break;
  }
  if (!std::isfinite(r)) return false;
  accumulateur_ = r;
  return true;
}

// Each operation first finishes the one before it: in "7-2*3=", "-" loads 7, "*" computes and
// shows 5, and "=" gives 15. The accumulator keeps full precision while the display is rounded, so
// "1/3*3=" gives 1.
void MoteurCalcul::operation(char op) {
  if (erreur_) return;
  if (enAttente_ != 0 && nouvelleSaisie_) {
    enAttente_ = op;  // two operations in a row: the last one counts
    return;
  }
  if (!calculer()) {
    affichage_.clear();
    accumulateur_ = 0;
    enAttente_ = 0;
    nouvelleSaisie_ = true;
    erreur_ = true;
    return;
  }
  montrer(accumulateur_);
  enAttente_ = op;
  nouvelleSaisie_ = true;
}

void MoteurCalcul::egal() {
  if (erreur_ || enAttente_ == 0) {
    nouvelleSaisie_ = true;
    return;
  }
  // "5+=" takes the shown value as the second operand: 10.
  if (!calculer()) {
    affichage_.clear();
    accumulateur_ = 0;
    erreur_ = true;
  } else {
    montrer(accumulateur_);
  }
  // With nothing pending, a second "=" changes no value, and a following operation reloads the
  // accumulator from the rounded display: "1/3=" then "*3=" gives 0.999999999999.
  enAttente_ = 0;
  nouvelleSaisie_ = true;
}

Calcul::Calcul(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(ui::noms::kCalcul);
  setWindowTitle("Trevane - Korvel - Calculatrice");
  auto* grille = new QGridLayout(this);
  affichage_ = new QLineEdit(this);
  affichage_->setObjectName("TextAffichage");
  affichage_->setReadOnly(true);
  affichage_->setAlignment(Qt::AlignRight);
  affichage_->setFocusPolicy(Qt::NoFocus);
  QFont f = affichage_->font();
  f.setPointSizeF(f.pointSizeF() * 1.5);
  affichage_->setFont(f);
  affichage_->setText(moteur_.affichage());
  grille->addWidget(affichage_, 0, 0, 1, 4);

  auto bouton = [this, grille](const QString& nom, const QString& texte, char cle, int ligne, int colonne,
                               int largeur = 1, int hauteur = 1) {
    auto* b = new QPushButton(texte, this);
    b->setObjectName(nom);
    // Neither the buttons nor the display take the focus, so typed keys keep reaching the window's
    // keyPressEvent after a click.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, cle] { appuyer(cle); });
    grille->addWidget(b, ligne, colonne, hauteur, largeur);
  };
  bouton("CommandEffacer", "C", 'C', 1, 0);
  bouton("CommandDivision", "/", '/', 1, 1);
  bouton("CommandMultiplication", "x", '*', 1, 2);
  bouton("CommandSoustraction", "-", '-', 1, 3);
  const char* pave = "789456123";
  // The string follows the pad from the top row down: k = 4 is "5", placed at row 2 + 4 / 3 = 3,
  // column 4 % 3 = 1.
  for (int k = 0; k < 9; ++k) {
    const char c = pave[k];
    bouton(QStringLiteral("CommandChiffre_%1").arg(c), QString(QChar(c)), c, 2 + k / 3, k % 3);
  }
  bouton("CommandAddition", "+", '+', 2, 3);
  bouton("CommandChiffre_0", "0", '0', 5, 0, 2);
  bouton("CommandVirgule", ".", '.', 5, 2);
  bouton("CommandEgal", "=", '=', 3, 3, 1, 3);
  setFocusPolicy(Qt::StrongFocus);
}

void Calcul::appuyer(char c) {
  moteur_.touche(c);
  affichage_->setText(moteur_.affichage());
}

void Calcul::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return appuyer('=');
    case Qt::Key_Escape: case Qt::Key_Delete: return appuyer('C');
    default: break;
  }
  const QString t = e->text();
  // The bound of 0x80 keeps the toLatin1 conversion exact. Other keys go to the base class.
  if (t.size() == 1 && t.at(0).unicode() < 0x80 && QStringLiteral("0123456789.,+-*/xX=cC").contains(t.at(0))) {
    appuyer(t.at(0).toLatin1());
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace korvel::app
