#pragma once
// The calculator: four operations on decimal numbers, chained from left to right as on a pocket
// calculator ("2+3*4=" gives 20). The rules live in MoteurCalcul, the window only forwards keys.
#include <QString>
#include <QWidget>
#include <string_view>

class QLineEdit;

namespace korvel::app {

class MoteurCalcul {
 public:
  // One key: '0'..'9', '.' or ',' (decimal point), '+', '-', '*' (or 'x'), '/', '=' (or Enter
  // as '\r'), 'C' (clear). Other keys are ignored.
  void touche(char c);
  // Keys in turn.
  void touches(std::string_view suite);
  // What the display shows: "0" at the start; empty after a computation that cannot be made
  // (a division by zero, an overflow), until the next key.
  const QString& affichage() const { return affichage_; }
  void effacer();

 private:
  static constexpr int kChiffresMax = 15;
  void chiffre(char c);
  void virgule();
  void operation(char op);
  void egal();
  bool calculer();  // accumulator := accumulator (op) shown value; false when it cannot be made
  double valeurAffichee() const;
  void montrer(double v);

  QString affichage_ = QStringLiteral("0");
  double accumulateur_ = 0;
  char enAttente_ = 0;         // operation waiting for its second operand
  bool nouvelleSaisie_ = true; // the next digit starts a new number
  bool erreur_ = false;
};

// Formats a result for the display: up to 12 significant digits, "." as decimal point.
QString formaterResultat(double v);

class Calcul : public QWidget {
  Q_OBJECT
 public:
  explicit Calcul(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void appuyer(char c);
  MoteurCalcul moteur_;
  QLineEdit* affichage_ = nullptr;
};

}  // namespace korvel::app
