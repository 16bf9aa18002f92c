/*
 * Turns the identity and pedigree records of a new animal into the texts of its register row.
 * cellulesNouvelAnimal() only builds (column, text) pairs; ajouterAuRegistre() passes them on with
 * the animal's number to be written into the grid. An empty text is still a pair, unlike a column
 * left out of the list.
 */
#include "ReglesGenealogie.h"

#include <cstdlib>

#include "Conversions.h"
#include "Dates.h"
#include "Grille.h"
#include "LigneRegistre.h"
#include "Texte.h"

namespace korvel::genealogie {

ui::CellulesLigne cellulesNouvelAnimal(const EnrIdentite& id, const EnrGenea& g, const QString& dateDuJour) {
  ui::CellulesLigne c;
  const auto t = [](const std::string& s) { return q(rogner(s)); };
  c.emplace_back(0, QString::number(id.NumAnimal));
  c.emplace_back(1, t(id.NumNational));
  // The sign is added apart so that the zero padding counts digits only: -3 gives "-03", 7 gives
  // "07" and 123 stays "123".
  c.emplace_back(2, (id.Bande < 0 ? QStringLiteral("-") : QString()) +
                        QStringLiteral("%1").arg(std::abs(static_cast<int>(id.Bande)), 2, 10, QLatin1Char('0')));
  c.emplace_back(3, t(id.Ordre));
  c.emplace_back(4, q(id.Sexe).left(1));
  c.emplace_back(5, t(id.Race));
  c.emplace_back(6, t(id.Categorie));
  c.emplace_back(7, t(g.Ascendant[0].NumNational));
  c.emplace_back(8, t(g.Ascendant[0].Nom));
  c.emplace_back(9, t(g.Ascendant[0].Race));
  c.emplace_back(10, t(g.Ascendant[1].NumNational));
  c.emplace_back(11, t(g.Ascendant[1].Nom));
  c.emplace_back(12, t(g.Ascendant[1].Race));
  c.emplace_back(13, id.Destination != 0 ? QStringLiteral("Engraissement") : QStringLiteral("Repro"));
  c.emplace_back(14, id.Reserve1 != 0 ? QStringLiteral("Engraissement") : QStringLiteral("Repro"));
  c.emplace_back(15, q(completerA(id.NbAnimaux, 10)));
  c.emplace_back(16, t(id.Lot));
  c.emplace_back(17, t(id.Localisation1));
  c.emplace_back(18, t(id.Localisation2));
  c.emplace_back(19, t(id.TypeEntree));
  c.emplace_back(20, t(id.DateEntree));
  c.emplace_back(21, t(id.Origine));
  c.emplace_back(22, t(id.Observation));
  const std::string naissance = rogner(id.DateNaissance);
  c.emplace_back(23, q(naissance));
  // The date shows only when Notification is above zero; otherwise the cell is given an empty
  // text, even if the record holds a date.
  c.emplace_back(24, id.Notification <= 0 ? QString() : t(id.DateNotification));
  c.emplace_back(25, t(id.Intervenant));
  c.emplace_back(26, t(id.ObservationNaissance));
  const std::string age = ageAnimal(naissance, dateDuJour.toStdString());
  if (!age.empty()) c.emplace_back(27, q(age));
  // The mark tells only that Reserve3 is not blank, not what it holds. Columns 28 to 33 get no
  // pair.
  if (!rogner(id.Reserve3).empty()) c.emplace_back(34, QStringLiteral("*"));
  return c;
}

int ajouterAuRegistre(ui::Grille& grille, const EnrIdentite& identite, const EnrGenea& genea, const QString& dateDuJour) {
  return ui::ajouterLigneRegistre(grille, identite.NumAnimal, cellulesNouvelAnimal(identite, genea, dateDuJour));
}

}  // namespace korvel::genealogie
