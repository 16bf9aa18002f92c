#pragma once
// What the tests of the appointment sheets and their object editors share: every window of the
// program registered, a sheet shown and made active as a user opens it, the expected bytes of an
// agenda entry, and lists written in code.
#include <QComboBox>
#include <QStringList>
#include <string>
#include <vector>

#include "Agenda.h"
#include "Compteur.h"
#include "EnrProposition.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "FeuilleRendezVous.h"
#include "Fichiers.h"
#include "Listes.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "AnnuaireFenetres.h"

namespace korvel::test {

class EssaiRendezVous : public EssaiFenetres {
 protected:
  EssaiRendezVous() {
    app::enregistrerModules();
    app::Agenda::terminer = [] {};
  }
  ~EssaiRendezVous() override { app::Agenda::terminer = nullptr; }

  // The sheet of that name shown and active, its lists filled by the activation.
  rendezvous::FeuilleRendezVous* ouvrir(const QString& nom) {
    auto* f = dynamic_cast<rendezvous::FeuilleRendezVous*>(ui::afficher(nom));
    EXPECT_TRUE(f) << nom.toStdString();
    if (f) activer(f);
    return f;
  }
  template <class T = QWidget>
  static T* c(QWidget* fenetre, const QString& nom) {
    T* w = controle<T>(fenetre, nom);
    EXPECT_TRUE(w) << nom.toStdString();
    return w;
  }
  // The bytes of agenda entry n as the file holds them (empty when the file is shorter).
  static std::string entree(int n) {
    const std::string tout = octets("\\Agendas\\Agenda.fic");
    const auto debut = static_cast<std::size_t>(n - 1) * 274;
    return tout.size() >= debut + 274 ? tout.substr(debut, 274) : std::string();
  }
};

// The 274 bytes of an agenda entry, field by field.
inline std::string entreeAttendue(int n, const std::string& date, const std::string& genre, const std::string& objet,
                                  const std::string& animal = "", const std::string& lot = "",
                                  const std::string& note = "") {
  return Octets().e(n).t(date, 10).t(genre, 20).e(0).t(objet, 40).t(animal, 40).t(lot, 40).t(note, 120).str();
}

// A list file written as the first start writes its rows (Code blank, Numero 1).
inline void ecrireObjets(const std::string& liste, const std::vector<std::string>& libelles) {
  std::vector<EnrProposition> lignes;
  for (const auto& l : libelles) lignes.push_back(ligneListe(l, "", 1));
  EXPECT_TRUE(ecrireListe(liste, lignes));
}

// The bytes an editor writes for its rows: label padded to 40, four zero bytes, the position,
// 40 blanks, 0.
inline std::string listeAttendue(const std::vector<std::string>& libelles) {
  Octets o;
  int i = 0;
  for (const auto& l : libelles) o.t(l, 40).zeros(4).e(++i).t("", 40).e(0);
  return o.str();
}

inline QStringList items(QComboBox* c) {
  QStringList l;
  for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
  return l;
}

// A label as a list holds it: padded with blanks to 40 characters.
inline QString quarante(const QString& s) { return s.leftJustified(40, QLatin1Char(' ')); }

}  // namespace korvel::test
