#pragma once
// What the tests of the pedigree sheets share: the sheets made known to the registry, stand-ins
// for the windows they close or fill (the entry sheets, the register with its grid, the
// breeding-stock editors), and small writers of the hand-off file and of breeding animals.
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "Compteur.h"
#include "DossierTemporaire.h"
#include "EnrGenea.h"
#include "EnrReproducteur.h"
#include "Essai.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Ident_Genealogie.h"
#include "Ident_Genealogie_Cons.h"
#include "ModuleGenealogie.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel::test {

// A register window holding nothing but its grid "Grid1" of 35 columns.
class RegistreFactice : public QWidget {
 public:
  RegistreFactice() {
    grille = new ui::Grille(this);
    grille->setObjectName("Grid1");
    grille->setColonnes(35);
    grille->setLignes(2);
    grille->setTexte(0, 1, "N° Identification");
  }
  ui::Grille* grille;
};

class EssaiGenealogie : public EssaiFenetres {
 protected:
  EssaiGenealogie() {
    genealogie::enregistrerFenetres();
    for (const char* nom : {"Ident_Entrées", "Ident_Entrées_Cons", "PropAnimReproFem", "PropAnimReproMâles"})
      ui::enregistrerFenetre(nom, [] { return new QWidget; });
    ui::enregistrerFenetre("Identification", [] { return new RegistreFactice; });
  }

  // The hand-off file as the entry sheets write it: the number and three texts in quotes, an
  // empty fifth value.
  static void ecrireCourAnimal(int numero, const std::string& num, const std::string& bande, const std::string& ordre) {
    ASSERT_TRUE(ecrireParametres("\\Identite\\CourAnimal.fic",
                                 {ValeurParametre::texte(std::to_string(numero)), ValeurParametre::texte(num),
                                  ValeurParametre::texte(bande), ValeurParametre::texte(ordre), ValeurParametre::vide()}));
  }

  // A breeding animal appended to its register (count file rewritten); returns its number.
  static int ajouterReproducteur(const Compteur& registre, EnrReproducteur r) {
    int n = 0;
    EXPECT_TRUE(prochainNumero(registre, n));
    r.Numero = static_cast<std::int16_t>(n);
    EXPECT_TRUE(FichierEnregistrements<EnrReproducteur>(std::string(registre.fichier)).ecrire(n, r));
    EXPECT_TRUE(ecrireCompteur(registre, n));
    return n;
  }
  static EnrReproducteur reproducteur(const std::string& num, const std::string& race) {
    EnrReproducteur r = EnrReproducteur::disposition().vierge();
    r.NumNational = num;
    r.Race = race;
    return r;
  }
  static EnrAscendant ascendant(const std::string& race, int inscrit, const std::string& num, const std::string& nom) {
    EnrAscendant a = EnrAscendant::disposition().vierge();
    a.Race = race;
    a.Inscrit = static_cast<std::int16_t>(inscrit);
    a.NumNational = num;
    a.Nom = nom;
    return a;
  }

  // The bytes of pedigree record n as the file holds them.
  static std::string octetsGenea(int n) { return octets("\\Identite\\Généa.fic").substr(static_cast<std::size_t>(n - 1) * 1804, 1804); }
  static EnrGenea genea(int n) { return FichierEnregistrements<EnrGenea>("\\Identite\\Généa.fic").lire(n); }

  template <class Feuille>
  static Feuille* ouvrir(const QString& nom) {
    auto* f = dynamic_cast<Feuille*>(ui::afficher(nom));
    EXPECT_NE(f, nullptr);
    return f;
  }
  static QComboBox* combo(QWidget* f, int i) { return controle<QComboBox>(f, QString("Combo_%1").arg(i)); }
  static QString legende(QWidget* f, int i) { return controle<QGroupBox>(f, QString("Frame_%1").arg(i))->title(); }
};

}  // namespace korvel::test
