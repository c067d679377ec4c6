// Accepting in the single-seat driver dialog: the checks (same person in
// both driver seats, nobody chosen, other services at that time, day states),
// the confirmation and the assignment of one person or of a fixed pair, and
// the answer written into the caller.
#include "frmChoferesAsignar.h"

#include <QFrame>
#include <QLabel>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmChoferesAsignar_AceptarInterno {

const QColor kResaltado(255, 255, 128);

// Only an explicit Yes goes on; any other result of the box counts as a refusal.
bool Continuar(QWidget* ventana, const QString& texto)
{
    return Plataforma::MsgBox(texto, vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), ventana) == vb::vbYes;
}

// The overlapping services' people who are the one chosen, by their cells
// of the drivers' and the hostess's columns.
void Resaltar(vaSpread* grilla, const QString& elegido)
{
    grilla->SetOperationMode(ModoOperacion::SoloLectura);
    // Rows and columns count from 1. The upper bound follows the grid when it has fewer than four
    // columns: with three, only columns 2 and 3 are looked at, and an empty grid is skipped.
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 2; col <= std::min(4, grilla->MaxCols()); ++col) {
            const QString texto = grilla->GetText(col, fila).trimmed();
            // The cell is looked for inside the chosen person's text, not the reverse: a cell
            // "1001" is found in "1001 - Pérez, Juan". The empty test is needed because every
            // string contains the empty one, and blank cells would all be painted.
            if (!texto.isEmpty() && elegido.contains(texto))
                grilla->Celda(col, fila).SetBackColor(kResaltado).SetForeColor(Qt::black);
        }
}

} // namespace frmChoferesAsignar_AceptarInterno
} // namespace

// One booking may pass here twice. The first call can stop at an overlap panel; the second, made
// with that panel open, skips the overlap query and goes on to the questions.
bool frmChoferesAsignar::Aceptar() { return Parejas ? AceptarPareja() : AceptarPersona(); }

// Checks run from the cheapest to the final one: same person in both seats, nobody chosen,
// overlapping services, day state, confirmation. Only then is the choice handed to the editor or
// stored.
bool frmChoferesAsignar::AceptarPersona()
{
    using namespace frmChoferesAsignar_AceptarInterno;
    const bool azafata = ChoferAzafata == Azafata;
    const ListaCandidatos::Candidato elegido = Candidatos.Leer(grdConductores->ActiveRow(), QString());
    // The other driver is the same person only if both number and company agree. The company is
    // compared by the first three characters of the combo's text, ignoring case, so "ZOL" matches
    // an entry starting with "zol". The hostess is exempt, and an empty choice falls through to
    // the next check.
    if (!azafata && !elegido.Vacio() && !elegido.Legajo.isEmpty() &&
        LegajoOtroConductor.trimmed() == elegido.Legajo &&
        EmpresaOtroConductor.trimmed().compare(cmbEmpresa->currentText().left(3), Qt::CaseInsensitive) == 0) {
        Plataforma::MsgBox(QStringLiteral("El conductor 1 y el conductor 2 no pueden ser el mismo, por favor seleccione otro"),
                           vb::vbCritical, QStringLiteral("Atención"), this);
        return false;
    }
    // Nobody is chosen in three cases: the list has no rows, none of its rows is visible, or the
    // active row holds no person.
    if (grdConductores->MaxRows() == 0 || !Candidatos.HayVisibles() || elegido.Vacio()) {
        Plataforma::MsgBox(azafata ? QStringLiteral("No hay ninguna azafata seleccionada")
                                   : QStringLiteral("No hay ningún conductor seleccionado"),
                           vb::vbCritical, QStringLiteral("Atención"), this);
        Responder(false);
        return false;
    }
    // A visible panel means the user has already seen the overlaps and pressed accept again, so
    // the query is not repeated. The false answer given here is provisional: a later success
    // overwrites it.
    if (fraSuperposicion->isHidden() && VerSolapados(elegido)) {
        Responder(false);
        return false;
    }
    const QString quien = azafata ? QStringLiteral("La azafata ") : QStringLiteral("El conductor ");
    // Up to two questions. Without a special state only the confirmation is asked; with one, a No
    // to the warning short-circuits and the confirmation never appears.
    if ((Candidatos.TieneEstadoNoDefecto(elegido.Fila) &&
         !Continuar(this, ListaCandidatos::AvisoEstado(quien, elegido, false))) ||
        !Continuar(this, ListaCandidatos::Confirmacion(FechaSalida, LblSerCod->text()) +
                             (azafata ? QStringLiteral("Azafata: ") : QStringLiteral("Conductor: ")) + elegido.Legajo +
                             QStringLiteral(" - ") + elegido.Nombre)) {
        Responder(false);
        return false;
    }
    // The service editor receives the choice in its own properties, and Asignar is not called on
    // this path.
    if (FormLlamador == OtrosServicios) {
        // Indexed by ChoferAzafata, so the rows must keep the order of Asiento: seat 2 picks
        // EmpresaAzafata, LegajoAzafata and NombreAzafata. Within a row the order is company,
        // number, name.
        static const char* const propiedades[3][3] = {
            {"EmpresaConductor1", "LegajoConductor1", "NombreConductor1"},
            {"EmpresaConductor2", "LegajoConductor2", "NombreConductor2"},
            {"EmpresaAzafata", "LegajoAzafata", "NombreAzafata"},
        };
        if (Ventana* editor = Llamador())
            editor->Fijar(propiedades[ChoferAzafata][0], cmbEmpresa->currentText())
                .Fijar(propiedades[ChoferAzafata][1], elegido.Legajo)
                .Fijar(propiedades[ChoferAzafata][2], elegido.Nombre);
        Responder(true);
        Terminar();
        return true;
    }
    // After a failure the window stays open with its false answer, and the user can choose again
    // or cancel.
    const bool hecho = Asignar(elegido);
    Responder(hecho);
    if (hecho)
        Terminar();
    return hecho;
}

// Loads the person's other services around this departure and returns true only when there are
// some, having swapped the list for the panel. Returning true therefore means that Aceptar has to
// stop and wait for the user.
bool frmChoferesAsignar::VerSolapados(const ListaCandidatos::Candidato& elegido)
{
    const bool azafata = ChoferAzafata == Azafata;
    Aplicacion()->CargarSQL(grdSolapados,
                            Llamada(QStringLiteral("Personal_Conduct_Asig_Existe"))
                                .Texto(EmpresaServicio)
                                .Texto(CodigoServicio)
                                .FechaHora(Salida())
                                .Texto(elegido.Legajo)
                                .Texto(CodigoCamino)
                                .Texto(elegido.Empresa),
                            false, true);
    // The columns of the other role are narrowed to nothing: 2 and 3 for a hostess, 4 for a
    // driver. Their cells keep their data and their positions, so the column numbers used by
    // Resaltar still hold.
    if (azafata) {
        grdSolapados->SetColWidth(2, 0);
        grdSolapados->SetColWidth(3, 0);
    } else {
        grdSolapados->SetColWidth(4, 0);
    }
    lblMensaje->setText((azafata ? QStringLiteral("Ha asignado una azafata ya seleccionada.  ")
                                 : QStringLiteral("Ha asignado un conductor ya seleccionado.  ")) +
                        QStringLiteral("Presione el botón 'Aceptar' si desea asignarlo de ") +
                        QStringLiteral("todas maneras o 'Cancelar' para volver a la selección de personal."));
    lblSeleccionados->setText(elegido.Legajo + QStringLiteral(" - ") + elegido.Nombre);
    // Searches with the label's text, so the label must be set first.
    frmChoferesAsignar_AceptarInterno::Resaltar(grdSolapados, lblSeleccionados->text());
    // Without overlaps the panel was prepared but is never shown, and the list stays in place.
    if (grdSolapados->MaxRows() == 0)
        return false;
    MostrarLista(false);
    // Showing the panel is also what records that the overlaps were seen: the next accept tests
    // isHidden on it.
    fraSuperposicion->show();
    return true;
}

// Picks one of two procedures and returns true only for code 0. Both calls end with the same three
// values: the person's number, the company in the combo and the seat code.
bool frmChoferesAsignar::Asignar(const ListaCandidatos::Candidato& elegido)
{
    // In the order of Asiento, so that seat 0 sends CH1 and seat 2 sends AZA.
    static const char* const asientos[] = {"CH1", "CH2", "AZA"};
    // The off-line call takes a date without time, parsed back from the label; its format must
    // stay equal to the one Form_Load writes there. The other call takes the full departure.
    Llamada asignacion = ServicioFueraDeLinea
        ? Llamada::ConRetorno(QStringLiteral("Servicios_Personal_Asignar_FL"))
              .Texto(EmpresaServicio)
              .Texto(LblSerCod->text())
              .Fecha(QDate::fromString(LblFecSal->text(), QStringLiteral("dd/MM/yyyy")))
        : Llamada::ConRetorno(QStringLiteral("Tr_Ser_Asi_Cho")).Texto(EmpresaServicio).Texto(CodigoServicio).FechaHora(Salida());
    asignacion.Texto(elegido.Legajo).Texto(cmbEmpresa->currentText()).Texto(QLatin1String(asientos[ChoferAzafata]));
    // 0 is success and -1 a failure the user has already been told about; any other code brings up
    // the message below.
    const int retorno = Aplicacion()->EjecutarSQL(asignacion);
    if (retorno == 0)
        return true;
    // A failure the driver showed already is not followed by a second message.
    if (retorno != -1)
        Plataforma::MsgBox(QStringLiteral("Error durante la asignación"), vb::vbCritical, QStringLiteral("Atención"), this);
    return false;
}

// The same sequence as for one person, but for both members of a pair and without the same-person
// check. It does not look at FormLlamador before storing: the pair is always sent to the server.
bool frmChoferesAsignar::AceptarPareja()
{
    using namespace frmChoferesAsignar_AceptarInterno;
    if (grdConductores->MaxRows() == 0 || !Candidatos.HayVisibles()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna pareja seleccionada"));
        Responder(false);
        return false;
    }
    // Either member's row may be the active one; ParejaDe finds the other. On a lone row Segundo
    // stays empty.
    const ListaCandidatos::DosConductores par = Candidatos.ParejaDe(grdConductores->ActiveRow());
    // The test for an empty pair comes first, so the overlap query is never made without a first
    // driver.
    if (par.Primero.Vacio() || (fraSuperposicionParejas->isHidden() && VerSolapadosPareja(par))) {
        Responder(false);
        return false;
    }
    // Each member with a special state gets his own warning, in the server's order, and the first
    // No ends the booking. An empty second member is passed over.
    for (const ListaCandidatos::Candidato* c : {&par.Primero, &par.Segundo})
        if (!c->Vacio() && Candidatos.TieneEstadoNoDefecto(c->Fila) &&
            !Continuar(this, ListaCandidatos::AvisoEstado(QStringLiteral("El conductor "), *c, true))) {
            Responder(false);
            return false;
        }
    if (!Continuar(this, ListaCandidatos::Confirmacion(FechaSalida, CodigoServicio) + ListaCandidatos::LineasPareja(par))) {
        Responder(false);
        return false;
    }
    // Both members travel in one call. For a lone row the second number and company go as empty
    // texts.
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(*Aplicacion(),
                                                                    Llamada(QStringLiteral("Servicios_Personal_AsigPar"))
                                                                        .Texto(EmpresaServicio)
                                                                        .Texto(CodigoServicio)
                                                                        .FechaHora(Salida())
                                                                        .Texto(par.Primero.Legajo)
                                                                        .Texto(par.Primero.Empresa)
                                                                        .Texto(par.Segundo.Legajo)
                                                                        .Texto(par.Segundo.Empresa));
    if (!respuesta.Aceptada()) {
        const QString motivo = respuesta.Mensaje().trimmed();
        // A failure already shown is not reported twice. Otherwise the server's reason, if it is
        // not blank, goes on a second line under the general message.
        if (!respuesta.FalloMostrado())
            Plataforma::MsgBox(QStringLiteral("Error durante la asignación") +
                               (motivo.isEmpty() ? QString() : QStringLiteral("\r\n") + motivo),
                           vb::vbCritical, QStringLiteral("Atención"), this);
        Responder(false);
        return false;
    }
    Responder(true);
    Terminar();
    return true;
}

// One call serves both drivers, and the panel opens if either of them has overlaps. As in
// VerSolapados, true tells the caller to stop.
bool frmChoferesAsignar::VerSolapadosPareja(const ListaCandidatos::DosConductores& par)
{
    ClsAplicacion& app = *Aplicacion();
    // Emptied first because the row counts decide the result below: rows left from an earlier pair
    // would pass for overlaps of this one.
    for (vaSpread* g : {grdSuperposicionP1, grdSuperposicionP2}) {
        g->SetMaxRows(0);
        g->SetMaxCols(0);
    }
    app.CargarControlesMR(this,
                          Llamada(QStringLiteral("Personal_Conduct_Par_Existe"))
                              .Texto(EmpresaServicio)
                              .Texto(CodigoServicio)
                              .FechaHora(Salida())
                              .Texto(par.Primero.Legajo)
                              .Texto(par.Segundo.Legajo)
                              .Texto(CodigoCamino)
                              .Texto(par.Primero.Empresa)
                              .Texto(par.Segundo.Empresa),
                          false);
    // All result sets are used up before the grids' rows are counted.
    while (app.HayMasResultados()) { }
    if (grdSuperposicionP1->MaxRows() == 0 && grdSuperposicionP2->MaxRows() == 0)
        return false;
    lblMensajeSuperposicionP->setText(
        QStringLiteral("Ha asignado un conductor ya seleccionado.  Presione el botón 'Aceptar' si desea asignarlos de ") +
        QStringLiteral("todas maneras o 'Cancelar' para volver a la selección de parejas."));
    // Gives "ZOL - 1001 - Pérez, Juan", the text that Resaltar then searches for each cell.
    const auto nombre = [](const ListaCandidatos::Candidato& c) {
        return c.Empresa + QStringLiteral(" - ") + c.Legajo + QStringLiteral(" - ") + c.Nombre;
    };
    lblConductorP1->setText(nombre(par.Primero));
    // Without a second driver the label is empty rather than bare dashes, and Resaltar then marks
    // nothing in his grid.
    lblConductorP2->setText(par.Segundo.Legajo.trimmed().isEmpty() ? QString() : nombre(par.Segundo));
    frmChoferesAsignar_AceptarInterno::Resaltar(grdSuperposicionP1, lblConductorP1->text());
    frmChoferesAsignar_AceptarInterno::Resaltar(grdSuperposicionP2, lblConductorP2->text());
    MostrarLista(false);
    fraSuperposicionParejas->show();
    return true;
}
