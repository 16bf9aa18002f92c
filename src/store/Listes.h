#pragma once
// Reference lists: files of EnrProposition rows, read from record 1 until the end of the file or
// the first row whose label begins with a character below "0" (a blank row ends the list), and
// rewritten whole by their editor.
#include <string>
#include <string_view>
#include <vector>

#include "EnrProposition.h"
#include "Resultat.h"

namespace korvel {

enum class FinDeListe {
  SousZero,       // first label byte below "0" (code 48) ends the list: the usual rule
  CaractereNul,   // only a first label byte of code 0 ends it (some readers of the health lists)
};

// Where the reading of a list stopped before the end of its file.
struct ArretListe {
  int ligne = 0;        // the record that ended the reading (1 for the first); 0: read to the end
  int nonLues = 0;      // records from that one to the end of the file that hold a label or a code
};

// The rows of a list file. `arret` (when given) tells where the reading stopped and how many of
// the records left unread hold something: what a rewriting of the list from its rows would lose.
std::vector<EnrProposition> lireListe(std::string_view cheminDonnees, FinDeListe fin = FinDeListe::SousZero,
                                      ArretListe* arret = nullptr);

// Rewrites the whole list with `lignes` as records 1 to n.
Resultat ecrireListe(std::string_view cheminDonnees, const std::vector<EnrProposition>& lignes);

// A row with its text fields padded: Code and Reserve1 blank, Valeur 0.
EnrProposition ligneListe(std::string libelle, std::string code, int numero, int valeur = 0);

// True when a label can be stored in a list without ending it early: its first byte, as the file
// stores it, is not below "0". An empty label is refused.
bool libelleAcceptable(std::string_view libelleUtf8);

// The labels of a list as its pick boxes offer them: each of its 40 characters, trailing blanks
// included, read by the reading rule above. (The editors keep their rows with ListePropositions.h.)
std::vector<std::string> lireLibelles(std::string_view cheminDonnees);

}  // namespace korvel
