#pragma once
// What the tests of the animal reference lists share: every window registered, the small editors
// opened by name and driven as a breeder does (presses and double-clicks on rows, boxes typed,
// "Enregistrer", keys in the list, answers to the questions), and the bytes of a list row.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "EditeurListe.h"
#include "Essai.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel::test {

// One gesture of a breeder in an editor.
struct Geste {
  enum Genre { Presser, DoubleCliquer, Libelle, Code, Enregistrer, Touche, Repondre } genre;
  int valeur = 0;  // row (-1: below the rows), key, or answer (1 Yes, 0 No)
  QString texte = {};
};
inline Geste presser(int ligne) { return {Geste::Presser, ligne}; }
inline Geste doubleCliquer(int ligne) { return {Geste::DoubleCliquer, ligne}; }
inline Geste libelle(const QString& t) { return {Geste::Libelle, 0, t}; }
inline Geste code(const QString& t) { return {Geste::Code, 0, t}; }
inline Geste enregistrer() { return {Geste::Enregistrer}; }
inline Geste toucheListe(int cle) { return {Geste::Touche, cle}; }
inline Geste repondre(bool oui) { return {Geste::Repondre, oui ? 1 : 0}; }

class EssaiListesAnimaux : public EssaiFenetres {
 protected:
  EssaiListesAnimaux() { app::enregistrerModules(); }

  static ui::EditeurListe* ouvrir(const QString& nom) {
    auto* e = dynamic_cast<ui::EditeurListe*>(ui::afficher(nom));
    EXPECT_TRUE(e) << nom.toStdString();
    if (e) {
      QApplication::setActiveWindow(e);
      traiterEvenements();
    }
    return e;
  }
  static void fermer(const QString& nom) {
    ui::decharger(nom);
    traiterEvenements();
  }

  static QListWidget* liste(QWidget* e) { return controle<QListWidget>(e, "List1"); }
  static QLineEdit* boiteLibelle(QWidget* e) { return controle<QLineEdit>(e, "Text1"); }
  static QLineEdit* boiteCode(QWidget* e) { return controle<QLineEdit>(e, "Text2"); }

  static QPoint centreLigne(QWidget* e, int ligne) {
    QListWidget* l = liste(e);
    if (ligne < 0) return QPoint(5, l->viewport()->height() - 3);
    return l->visualItemRect(l->item(ligne)).center();
  }

  void jouer(QWidget* e, const Geste& g) {
    QListWidget* l = liste(e);
    switch (g.genre) {
      case Geste::Presser:
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centreLigne(e, g.valeur));
        break;
      case Geste::DoubleCliquer:
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centreLigne(e, g.valeur));
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centreLigne(e, g.valeur));
        break;
      case Geste::Libelle:
        boiteLibelle(e)->setText(g.texte);
        break;
      case Geste::Code:
        boiteCode(e)->setText(g.texte);
        break;
      case Geste::Enregistrer:
        ASSERT_TRUE(cliquer(e, "Command1"));
        break;
      case Geste::Touche:
        touche(l, g.valeur);
        break;
      case Geste::Repondre:
        messages().reponses.push_back(g.valeur == 1);
        break;
    }
    traiterEvenements();
  }
  void jouer(QWidget* e, const std::vector<Geste>& gestes) {
    for (const Geste& g : gestes) jouer(e, g);
  }

  // The rows of the list box, trimmed.
  static std::vector<std::string> lignes(QWidget* e) {
    std::vector<std::string> t;
    QListWidget* l = liste(e);
    for (int i = 0; i < l->count(); ++i) t.push_back(rogner(l->item(i)->text().toStdString()));
    return t;
  }

  int questions() {
    int n = 0;
    for (const auto& m : messages().journal) n += m.question ? 1 : 0;
    return n;
  }
};

// One 88-byte list row: Libelle and Code blank-padded, Numero, Reserve1 blank, Valeur.
inline std::string rangee(const std::string& libelle, const std::string& code, int numero, int valeur = 0) {
  return Octets().t(libelle, 40).t(code, 4).e(numero).t("", 40).e(valeur).str();
}
// Rows of a coded list, each with its letter in Code, numbered from 1.
inline std::string rangeesCodees(const std::vector<std::string>& textes) {
  std::string s;
  int n = 0;
  for (const auto& t : textes) s += rangee(t, t.substr(0, t.find(' ')), ++n);
  return s;
}

}  // namespace korvel::test
