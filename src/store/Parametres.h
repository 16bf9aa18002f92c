#pragma once
// Settings files: small text files of comma-separated values on one line, ended by a carriage
// return and a line feed; texts between double quotes, numbers bare, an empty value written as
// nothing at all (a line may begin with a comma). Files hold Windows-1252 text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Resultat.h"

namespace korvel {

class ValeurParametre {
 public:
  static ValeurParametre nombre(long v);
  static ValeurParametre decimal(double v);
  static ValeurParametre texte(std::string v);  // written between double quotes
  static ValeurParametre vide();                // written as nothing

  // The value as it is written in the file (UTF-8 here).
  const std::string& ecrit() const { return ecrit_; }
  bool estTexte() const { return texte_; }

 private:
  std::string ecrit_;
  bool texte_ = false;
};

// Values of a settings text in order. Commas and line ends separate values; a quoted value runs
// to its closing quote; an unquoted one is trimmed of blanks.
std::vector<std::string> analyserValeurs(std::string_view texteUtf8);

// The values of a settings or count file in order, as analyserValeurs reads its text (read by
// lireTexte); nothing when the file cannot be read. The one reader of those files.
std::optional<std::vector<std::string>> lireValeurs(std::string_view cheminDonnees);

// One line of values, CR LF at its end.
std::string formaterLigne(const std::vector<ValeurParametre>& valeurs);

// Reads a settings file; missing values (a short or missing file) read as empty texts. When
// `attendues` is 0, returns the values as found.
std::vector<std::string> lireParametres(std::string_view cheminDonnees, std::size_t attendues = 0);

// True when the file exists.
bool parametresPresents(std::string_view cheminDonnees);

// True when a text can be written as a settings value and read back whole: it holds no double
// quote, carriage return or line feed, any of which would end the value early on reading.
bool texteParametreEcrivable(std::string_view texteUtf8);

// Rewrites a settings file whole. A text that texteParametreEcrivable refuses is refused and
// nothing is written.
Resultat ecrireParametres(std::string_view cheminDonnees, const std::vector<ValeurParametre>& valeurs);

// Numeric value of a settings value: its leading number (0 for an empty value).
long entierParametre(const std::vector<std::string>& valeurs, std::size_t indice1);

// The column settings of a register (IdentParamètres.fic, ViandeParamètres.fic, ...): value i
// shows (any value but 0) or hides (0) the grid's column i. Returns `colonnes` + 1 flags, flag i
// for column i (flag 0, the hidden record-number column, is unused and true). A value that is
// missing or empty (a short or missing file) leaves its column shown.
std::vector<bool> colonnesVisibles(std::string_view cheminDonnees, std::size_t colonnes);
// Writes the column settings of a register: value i is 1 when flag i is set and 0 otherwise, for
// i from 1 to visibles.size() - 1 (flag 0 is not written).
Resultat ecrireColonnesVisibles(std::string_view cheminDonnees, const std::vector<bool>& visibles);
// True when one of the columns 1 to `colonnes` is hidden.
bool colonnesMasquees(const std::vector<bool>& visibles);
// Rewrites the column settings of a register whole: its values in order, each a bare number.
Resultat ecrireDrapeauxColonnes(std::string_view cheminDonnees, const std::vector<int>& valeurs);

// The number of characters of the number part of a national number: value 2 of
// \Propos\Paramètres\Affichages.fic (0 when it holds none).
int longueurNumeroNational();

// Count files: one bare number and a line end, the number of the last record used.
std::string formaterCompteur(long n);

}  // namespace korvel
