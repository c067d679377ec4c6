// The checks and the save of the designer: repeated seats, seats without
// class, decks without seats; then one cell row per non-empty cell and the
// header save, which takes them over. A refused header leaves the window
// open with the user's work.
#include "frmPlanoMicro3.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

#include "ui/ColorWindows.h"
#include "frmPlanoMicroUsos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmPlanoMicro3_GrabacionInterno {

// Puts up the wait cursor for as long as the object lives, so every early return gives the old
// cursor back. Qt keeps override cursors on a stack; copying is disabled because a copy's
// destructor would pop an entry that was not its own.
struct CursorEspera {
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

// The deck's caption without "Plano ": "Planta Alta", "Planta Unica".
QString NombrePiso(const QGroupBox* marco) { return marco->title().mid(6); }

} // namespace frmPlanoMicro3_GrabacionInterno
} // namespace

// Adds 1 for each cell whose text NumeroButaca turns into a number above 0; rows and columns count
// from 1. cmdAceptar_Click refuses a deck with 0 and stores any other count as the deck's seats.
int frmPlanoMicro3::cantidad(const vaSpread* grilla) const
{
    int asientos = 0;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col)
            asientos += NumeroButaca(grilla->GetText(col, fila)) > 0;
    return asientos;
}

// Seat numbers are compared as numbers, so "7" and "07" are the same seat.
bool frmPlanoMicro3::Validar_Grilla(const vaSpread* grilla)
{
    // Two passes: the first counts each number over the whole grid, the second looks for the first
    // cell whose number was counted more than once. With "7" in row 2 and "07" in row 5, veces[7]
    // is 2 and the message quotes "7", the text as written in the earlier row.
    QHash<int, int> veces;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col)
            if (const int n = NumeroButaca(grilla->GetText(col, fila)); n > 0)
                ++veces[n];
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col) {
            const QString texto = grilla->GetText(col, fila);
            if (const int n = NumeroButaca(texto); n > 0 && veces.value(n) > 1) {
                FuncionesVarias::MostrarMensaje(QStringLiteral("La Butaca Nº ") + texto + QStringLiteral(" está repetida"));
                return false;
            }
        }
    return true;
}

// Between the decks too a seat is its number: the sale of seats knows no deck.
bool frmPlanoMicro3::ValidarRepetidasEntrePisos()
{
    // Used as a set of the upper deck's numbers; the stored value is not read. A repeat inside one
    // deck goes unnoticed here, since insert overwrites it: that is Validar_Grilla's check.
    QHash<int, bool> arriba;
    for (int fila = 1; fila <= sprPlanoAlta->MaxRows(); ++fila)
        for (int col = 1; col <= sprPlanoAlta->MaxCols(); ++col)
            if (const int n = NumeroButaca(sprPlanoAlta->GetText(col, fila)); n > 0)
                arriba.insert(n, true);
    for (int col = 1; col <= sprPlanoBaja->MaxCols(); ++col)
        for (int fila = 1; fila <= sprPlanoBaja->MaxRows(); ++fila) {
            const QString texto = sprPlanoBaja->GetText(col, fila);
            // The message quotes the lower deck's text. An upper "12" and a lower "012" collide,
            // because both are looked up as 12.
            if (const int n = NumeroButaca(texto); n > 0 && arriba.contains(n)) {
                FuncionesVarias::MostrarMensaje(QStringLiteral("La butaca ") + texto.trimmed() +
                                                QStringLiteral(" está repetida"));
                return false;
            }
        }
    return true;
}

// All seats without class, or all with one; a seat's class is the one kept
// for its cell (a class may well be drawn in black).
bool frmPlanoMicro3::ValidarSinCalidad()
{
    // Gathers over all visible decks together, so one deck with classes and another without any is
    // refused as well.
    QStringList sinCalidad;
    bool algunaConCalidad = false;
    for (vaSpread* g : PisosVisibles())
        for (int col = 1; col <= g->MaxCols(); ++col)
            for (int fila = 1; fila <= g->MaxRows(); ++fila) {
                const QString texto = g->GetText(col, fila);
                // Cells that are not seats, and blank ones, count neither as with nor as without
                // class.
                if (ClaseDeCelda(g, col, fila) != ClaseCelda::Butaca || texto.trimmed().isEmpty())
                    continue;
                if (CalidadDeCelda(g, col, fila).isEmpty())
                    sinCalidad << texto;
                else
                    algunaConCalidad = true;
            }
    // Only a mixture is refused. With 40 classed seats and "7" and "12" unclassed the message
    // lists "7, 12"; with all 42 unclassed, algunaConCalidad stays false and the map passes.
    if (sinCalidad.isEmpty() || !algunaConCalidad)
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Las butacas ") + sinCalidad.join(QStringLiteral(", ")) +
                                    QStringLiteral(" no tienen asignadas ninguna calidad.") + QStringLiteral("\r\n") +
                                    QStringLiteral("Se cancela la operación."));
    return false;
}

// Sends one call per non-blank cell and stops at the first that fails. Rows sent before the
// failure are not taken back here; the next attempt goes through cmdAceptar_Click again, which
// starts with Distribuciones_Butacas_Tmp_Del.
bool frmPlanoMicro3::GrabarButacas(const vaSpread* grilla, const QString& piso)
{
    frmPlanoMicro3_GrabacionInterno::CursorEspera espera;
    ClsAplicacion* app = Aplicacion();
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        for (int col = 1; col <= grilla->MaxCols(); ++col) {
            const QString texto = grilla->GetText(col, fila);
            if (texto.trimmed().isEmpty())
                continue;
            // Cells other than seats are sent too, with an empty class.
            const bool butaca = ClaseDeCelda(grilla, col, fila) == ClaseCelda::Butaca;
            // The arguments are added one after another, so their order is part of the call. Row
            // and column go as the grid's own numbers from 1, and the text goes untrimmed,
            // although a text of blanks alone was skipped above.
            const Llamada celda = Llamada(QStringLiteral("Distribuciones_Butacas_Alta2"))
                                      .Texto(EmpresaCodigo())
                                      .Texto(CodigoPlano())
                                      .Texto(piso)
                                      .Texto(QString::number(fila))
                                      .Texto(QString::number(col))
                                      .Texto(texto)
                                      .Texto(QString::number(ColorAWindows(grilla->Efectivo(col, fila).fondo)))
                                      .Texto(butaca ? CalidadDeCelda(grilla, col, fila) : QString());
            if (app->EjecutarSQL(celda) == -1) {
                // Replaces the wait cursor on top of the stack instead of pushing another, so the
                // message has an arrow and the destructor of espera still removes exactly one
                // entry.
                QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
                Plataforma::MsgBox(QStringLiteral("Ha ocurrido un error durante el alta de distribución.") +
                                       QStringLiteral("\r\n") + QStringLiteral("Por favor, vuelva a intentar la grabación"),
                                   vb::vbCritical, QStringLiteral("Error!"), this);
                return false;
            }
        }
    return true;
}

// Asks the server whether the map is in use and shows the reason itself when the answer is not an
// acceptance. The caller needs no message of its own and may ignore the result, as
// cmdAceptar_Click does.
bool frmPlanoMicro3::VerificarUtilizada()
{
    ClsAplicacion* app = Aplicacion();
    const RespuestaGrabacion uso = RespuestaGrabacion::Grabar(
        *app, Llamada(QStringLiteral("Distribuciones_Utilizada2")).Texto(EmpresaCodigo()).Texto(CodigoPlano()),
        {.Mensaje = "Msg"});
    if (uso.Aceptada())
        return true;
    // Without an answer there is no server text to show, so a fixed one is used.
    if (uso.EstadoRespuesta() == RespuestaGrabacion::Estado::SinRespuesta)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Error al verificar si e plano de asientos se encuenta asignado a "
                                                       "un servicio o a una unidad"));
    else
        FuncionesVarias::MostrarMensaje(uso.Mensaje());
    return false;
}

// True when the update may go on. The wait cursor covers the query; CargarGrillasUsos turns it
// into an arrow before it shows its window.
bool frmPlanoMicro3::ConfirmarUsos()
{
    frmPlanoMicro3_GrabacionInterno::CursorEspera espera;
    frmPlanoMicroUsos* usos = Ventana::Instancia<frmPlanoMicroUsos>();
    // The answer is kept in a local before Descargar, so nothing is asked of the window after
    // that.
    const bool confirmado = usos->CargarGrillasUsos(EmpresaCodigo(), Distribucion.trimmed());
    usos->Descargar();
    return confirmado;
}

// Runs the checks and the save in a fixed order: use of the map, required fields, seats, cell rows
// of each deck, header last. Each refusal after the use check returns with the window still open.
// The lower deck's own checks come after the upper deck's rows have gone out, so a refusal there
// leaves a half-sent map that the next attempt must start over.
void frmPlanoMicro3::cmdAceptar_Click()
{
    ClsAplicacion* app = Aplicacion();
    if (Opcion == QLatin1String("M")) {
        if (chkAnulado->isChecked()) {
            // Only a notice: the header save refuses to withdraw a map in use.
            VerificarUtilizada();
        } else if (CalidadesModificadas && !ConfirmarUsos()) {
            // The update declined where the map is used: the user chose to keep nothing, not asked again.
            CerrarGuardado();
            return;
        }
    }
    // Has to run before the first GrabarButacas of this attempt, as an earlier attempt may have
    // stopped after sending some of its rows.
    app->EjecutarSQL(Llamada(QStringLiteral("Distribuciones_Butacas_Tmp_Del")));
    if (CodigoPlano().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un Codigo de Distribución"));
        txtCodigo->setFocus();
        return;
    }
    txtEmpresa->setText(EmpresaCodigo());
    if (txtDescripcion->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un Nombre de Distribución"));
        txtDescripcion->setFocus();
        return;
    }
    const bool doble = chkDoble->isChecked();
    // Needed with two decks alone; the same number on both would pass the Validar_Grilla call of
    // each.
    if (doble && !ValidarRepetidasEntrePisos())
        return;
    // ValidarSinCalidad covers both visible decks, so classes are settled before any row is sent.
    if (!Validar_Grilla(sprPlanoAlta) || !ValidarSinCalidad())
        return;
    const int asientosAlta = cantidad(sprPlanoAlta);
    if (asientosAlta == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La ") + frmPlanoMicro3_GrabacionInterno::NombrePiso(fraAlta) +
                                        QStringLiteral(" no tiene asientos"));
        return;
    }
    numPiso1->SetValor(asientosAlta);
    if (!GrabarButacas(sprPlanoAlta, QStringLiteral("A")))
        return;
    if (doble) {
        if (!Validar_Grilla(sprPlanoBaja))
            return;
        const int asientosBaja = cantidad(sprPlanoBaja);
        if (asientosBaja == 0) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("La ") + frmPlanoMicro3_GrabacionInterno::NombrePiso(fraBaja) +
                                            QStringLiteral(" no tiene asientos"));
            return;
        }
        numPiso2->SetValor(asientosBaja);
        if (!GrabarButacas(sprPlanoBaja, QStringLiteral("B")))
            return;
    }
    // The total needs both deck counts in place: 44 above and 12 below give 56. GrabarDatos is
    // handed this window instead of a list of values, so the fields must be filled before that
    // call.
    numAsientos->SetValor(numPiso1->Valor() + numPiso2->Valor());

    // Stays -1 when GrabarDatos returns no value, which keeps "no result" apart from 0, the one
    // code taken as success.
    int codigo = -1;
    {
        // The inner block ends the wait cursor before a refusal is shown below.
        frmPlanoMicro3_GrabacionInterno::CursorEspera espera;
        app->ConsultarSQL(Llamada(QStringLiteral("Distribuciones_Consulta4")).Texto(QString()).Texto(QString()));
        // The mode goes with the header, so the server tells a new map from a changed one.
        codigo = app->GrabarDatos(QStringLiteral("Distribuciones_Alta3"), Opcion.trimmed(), this, true).value_or(-1);
    }
    if (codigo != 0) {
        // A driver error shown already is the refusal's one message.
        if (codigo != -1 || app->UltimoErrorDriver().isEmpty())
            MostrarRechazoCabecera(codigo);
        return;
    }
    // Set before close(), because the opener resumes when the window closes and then asks whether
    // the save succeeded.
    m_exito = true;
    CambiosGuardados();
    close();
}

// Turns the header save's code into a message. Any mode but "A" is worded as a change.
void frmPlanoMicro3::MostrarRechazoCabecera(int codigo)
{
    const QString accion = Opcion == QLatin1String("A") ? QStringLiteral("crear") : QStringLiteral("modificar");
    QString texto;
    switch (codigo) {
    case 10:
        texto = QStringLiteral("No se podido modificar el Plano. Existen servicios y/o unidades que hacen uso del mismo");
        break;
    case 20: texto = QStringLiteral("Error al modificar datos del Plano"); break;
    case 30: texto = QStringLiteral("Error al crear el Plano"); break;
    case 40: texto = QStringLiteral("Error desconocido al ") + accion + QStringLiteral(" el Plano"); break;
    default:
        // Covers codes without a text of their own: 55 while modifying gives "No se pudo modificar
        // el Plano: el servidor respondió con el código 55."
        texto = QStringLiteral("No se pudo %1 el Plano: el servidor respondió con el código %2.").arg(accion).arg(codigo);
        break;
    }
    FuncionesVarias::MostrarMensaje(texto);
}

// Warns early, while adding, that a code is taken. In the other modes the code belongs to an
// existing map, so the question would always be answered yes.
void frmPlanoMicro3::txtCodigo_LostFocus()
{
    // Leaving the field for the cancel button is not checked; otherwise the message would return
    // the focus and hinder cancelling.
    if (Opcion != QLatin1String("A") || !Cargada() || focusWidget() == cmdCancelar)
        return;
    const QString codigo = CodigoPlano();
    if (codigo.isEmpty())
        return;
    ClsAplicacion* app = Aplicacion();
    // -1 is a failed call, which the application object has reported.
    if (app->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Distribuciones_Existe")).Texto(EmpresaCodigo()).Texto(codigo)) <= 0)
        return;
    FuncionesVarias::MostrarMensaje(QStringLiteral("El Codigo ") + codigo + QStringLiteral(" ya Existe"));
    // The typed code stays in the field for the user to correct.
    txtCodigo->setFocus();
}
