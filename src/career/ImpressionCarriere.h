#pragma once
// The printed career records: plain lines of text on portrait pages, in a fixed-pitch 8-point
// type, each dossier under a seven-line header (the maker and the product, the farm line, the title
// with today's date), its rows 80 to a page, without page numbers, columns or ruled lines. The
// colours of the section titles are not printed.
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace korvel::carriere {

// Rows of a dossier on each page: a new page before rows 80, 160, ...
inline constexpr int kLignesParPageDossier = 80;

struct LigneImprimee {
  QString texte;
  bool gras = true;
  bool operator==(const LigneImprimee&) const = default;
};

// The title line of the printed dossiers: "Registre Identification     - " and the date.
QString titreDossiers(const QString& dateDuJour);
// The seven header lines of a printed dossier.
std::vector<LigneImprimee> enTeteDossier(const QString& ligneFerme, const QString& titre);

// The fixed-pitch type of the career window and its print (ui::policeFixe), at `points`.
QFont policeDossier(double points);

// One print job of dossiers. The job begins with the first dossier printed (a job without any
// prints nothing); each further dossier begins on a new page. A page too short for the lines
// before its break goes on on a new page: no line is lost.
class ImpressionDossiers {
 public:
  explicit ImpressionDossiers(std::unique_ptr<QPrinter> imprimante);
  ~ImpressionDossiers();
  ImpressionDossiers(const ImpressionDossiers&) = delete;
  ImpressionDossiers& operator=(const ImpressionDossiers&) = delete;

  // The header, then the rows. False when the printer failed.
  bool imprimer(const std::vector<LigneImprimee>& enTete, const QStringList& lignes);
  // Ends the document (nothing when no dossier was printed). False when the printer failed.
  bool terminer();
  // Discards the job: nothing of it is printed.
  void annuler();

 private:
  bool commencer();
  bool ligne(const QString& texte, bool gras);
  bool nouvellePage();

  std::unique_ptr<QPrinter> imprimante_;
  std::unique_ptr<QPainter> p_;
  QFont normal_, gras_;
  double y_ = 0, hauteurLigne_ = 0, ascendant_ = 0, hauteurPage_ = 0;
  bool pageVide_ = true;
};

}  // namespace korvel::carriere
