#include "ModuleReferences.h"

#include "CarnetAdresses.h"
#include "PropAnim.h"
#include "PropAnimBoucles.h"
#include "PropAnimCateg.h"
#include "PropAnimCodifiee.h"
#include "PropAnimLots.h"
#include "PropAnimPlan.h"
#include "PropAnimRepro.h"
#include "PropAnimReproFormat.h"
#include "PropAnimViande.h"
#include "PropExpl.h"
#include "PropExplAdmin.h"
#include "PropExplAnim.h"
#include "PropExplCultures.h"
#include "PropExplParc.h"
#include "PropExplParcCultures.h"
#include "PropSanit.h"
#include "PropSanitAdministration.h"
#include "PropSanitListes.h"
#include "PropSanitMedicaments.h"
#include "AnnuaireFenetres.h"

namespace korvel::references {

void enregistrerFenetres() {
  // The farm settings.
  ui::enregistrerFenetre(QStringLiteral("PropExpl"), [] { return new PropExpl; });
  ui::enregistrerFenetre(QStringLiteral("PropExplAdmin"), [] { return new PropExplAdmin; });
  ui::enregistrerFenetre(QStringLiteral("PropExplAnim"), [] { return new PropExplAnim; });
  ui::enregistrerFenetre(QStringLiteral("PropExplCultures"), [] { return new PropExplCultures; });
  ui::enregistrerFenetre(QStringLiteral("PropExplParc"), [] { return new PropExplParc; });
  ui::enregistrerFenetre(QStringLiteral("PropExplBat"), [] { return new PropExplBat; });
  ui::enregistrerFenetre(QStringLiteral("PropExplParc_Cultures"), [] { return new PropExplParc_Cultures; });
  // The animal reference lists.
  ui::enregistrerFenetre(QStringLiteral("PropAnimLots"), [] { return new PropAnimLots; });
  for (const MembreCodifie& m : membresCodifies())
    ui::enregistrerFenetre(QString::fromUtf8(m.nom), [&m] { return new PropAnimCodifiee(m); });
  ui::enregistrerFenetre(QStringLiteral("PropAnimCateg"), [] { return new PropAnimCateg; });
  ui::enregistrerFenetre(QStringLiteral("PropAnimViande"), [] { return new PropAnimViande; });
  ui::enregistrerFenetre(QStringLiteral("PropAnimPlan"), [] { return new PropAnimPlan; });
  ui::enregistrerFenetre(QStringLiteral("PropAnimRaces"), [] { return new PropAnimRaces; });
  ui::enregistrerFenetre(QStringLiteral("PropAnimBoucles"), [] { return new PropAnimBoucles; });
  ui::enregistrerFenetre(QStringLiteral("PropAnim"), [] { return new PropAnim; });
  // The breeding-stock registers and their identification-number dialogs.
  for (const RegistreReproducteurs* r : {&registreBrebis(), &registreBeliers()}) {
    ui::enregistrerFenetre(QString::fromUtf8(r->nom), [r] { return new PropAnimRepro(*r); });
    ui::enregistrerFenetre(QString::fromUtf8(r->dialogue), [r] { return new PropAnimReproFormat(*r); });
  }
  // The address book.
  enregistrerCarnetAdresses();
  // The health reference lists.
  ui::enregistrerFenetre(QStringLiteral("PropSanit"), [] { return new PropSanit; });
  for (const MembreSanitaire& m : membresSanitaires())
    ui::enregistrerFenetre(QString::fromUtf8(m.nom), [&m] { return new PropSanitListe(m); });
  ui::enregistrerFenetre(QStringLiteral("PropSanitAdministration"), [] { return new PropSanitAdministration; });
  ui::enregistrerFenetre(QStringLiteral("PropSanitMédicaments"), [] { return new PropSanitMedicaments; });
  for (const DescriptionPlan& p : plansSanitaires())
    ui::enregistrerFenetre(QString::fromUtf8(p.nom), [&p] { return new PropAnimPlan(p); });
}

}  // namespace korvel::references
