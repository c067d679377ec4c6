/*
 * Searches the models that can be second in a pre-link and hands the chosen one back to the window
 * that opened it. The opener sets the first model's data as properties; on loading, its time
 * becomes both ends of the time window and a first search runs. Each search refills the candidate
 * grid and then the journey of its first row. Accepting asks the server about the journeys, copies
 * the row into the result fields, marks success and closes, after which the opener reads the
 * results.
 */
#include "frmModelosPreVincularSel.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTime>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/GrillaCandidatos.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmModelosPreVincularSelInterno {

// Tries the formats in turn and returns the first valid time. "08:30" fails the first one for lack
// of seconds and is read by the second; the H formats admit an hour of one digit. Text that fits
// none gives an invalid QTime, whose toString is empty.
QTime LeerHora(const QString& texto)
{
    for (const char* formato : {"HH:mm:ss", "HH:mm", "H:mm:ss", "H:mm"}) {
        const QTime hora = QTime::fromString(texto.trimmed(), QLatin1String(formato));
        if (hora.isValid())
            return hora;
    }
    return {};
}

} // namespace frmModelosPreVincularSelInterno
} // namespace

frmModelosPreVincularSel::frmModelosPreVincularSel(QWidget* padre)
    : SeleccionVinculo(padre, QStringLiteral("Seleccionar Modelo"))
{
    SSFrame1 = Control<QGroupBox>("SSFrame1");
    lblCodigoModelo1 = Control<QLabel>("lblCodigoModelo1");
    lblHora1 = Control<QLabel>("lblHora1");
    lblPlanoMicro = Control<QLabel>("lblPlanoMicro");
    lblNroOrden1 = Control<QLabel>("lblNroOrden1");
    for (QLabel* l : {lblCodigoModelo1, lblHora1, lblPlanoMicro, lblNroOrden1})
        l->setFrameShape(QFrame::StyledPanel);
    fpHoraDesde = Control<fpDateTime>("fpHoraDesde");
    fpHoraHasta = Control<fpDateTime>("fpHoraHasta");
    for (fpDateTime* hora : {fpHoraDesde, fpHoraHasta})
        hora->SetFormato(QStringLiteral("HH:mm"));
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Refrescar"));
    // The callback reloads the journey grid for the candidate row it is given, so the lower grid
    // follows the upper one.
    grdModelos = CrearGrillas("grdModelos", [this](int fila) { CargarCaminos(fila); });
    panBusqueda = Control<QFrame>("panBusqueda");
    fraBotones = Control<QFrame>("fraBotones");
    CrearBotones();

    namespace F = Formulario;
    F::Poner(SSFrame1, F::Fila({"Modelo 1", lblCodigoModelo1, lblHora1, F::Espacio(12), "Plano Micro", lblPlanoMicro, F::Espacio(12),
                                "Nro. Orden", lblNroOrden1, F::Estirar()}));
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(0));
    F::Poner(fraBotones, F::Botones({}, {cmdAceptar, cmdCancelar}));
    F::Poner(this, F::Columna({
                       SSFrame1,
                       F::Fila({"&Desde", fpHoraDesde, F::Espacio(12), "&Hasta", fpHoraHasta, cmdIgual, F::Espacio(12), cmdBuscar,
                                F::Estirar()}),
                       F::Control(grdModelos).Estira(3),
                       panBusqueda,
                       F::Control(grdCaminos).Estira(2),
                       fraBotones,
                   }));

    // Narrows the window to the single minute in the first field.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpHoraHasta->SetValue(fpHoraDesde->Value()); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmModelosPreVincularSel::cmdBuscar_Click);
    NoSonCambios({this});
}

frmModelosPreVincularSel::~frmModelosPreVincularSel() = default;

bool frmModelosPreVincularSel::Form_Load()
{
    VaciarGrillas();
    // Seconds are dropped here for display and for the window: "08:30:00" becomes 08:30 in both
    // fields, so the first search covers that minute alone.
    const QString hora = frmModelosPreVincularSelInterno::LeerHora(Modelo1HoraDestino).toString(QStringLiteral("HH:mm"));
    lblCodigoModelo1->setText(Modelo1Destino);
    lblHora1->setText(hora);
    fpHoraDesde->SetValue(hora);
    fpHoraHasta->SetValue(hora);
    lblPlanoMicro->setText(ModeloDistribucionCodigo.trimmed());
    lblNroOrden1->setText(Modelo1NroOrden);
    Buscar();
    return true;
}

// A time field's 'hh:nn'; an empty one stands for the edge of the day.
QString frmModelosPreVincularSel::Hora(const fpDateTime* campo, const char* vacio) const
{
    // With both fields empty the search covers 00:00 to 23:59, the whole day.
    return campo->Vacio() ? QLatin1String(vacio) : campo->Hora().toString(QStringLiteral("HH:mm"));
}

// Checks the window before searching. Both times are put on the same date, so a window across
// midnight, such as 22:00 to 02:00, is refused; equal times are accepted. Form_Load skips this
// check because it gives both fields the same value.
void frmModelosPreVincularSel::cmdBuscar_Click()
{
    const QDate hoy = QDate::currentDate();
    const QDateTime desde(hoy, QTime::fromString(Hora(fpHoraDesde, "00:00"), QStringLiteral("HH:mm")));
    const QDateTime hasta(hoy, QTime::fromString(Hora(fpHoraHasta, "23:59"), QStringLiteral("HH:mm")));
    if (desde > hasta) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La hora desde debe ser anterior o igual a la hora hasta"));
        fpHoraDesde->setFocus();
        return;
    }
    Buscar();
}

void frmModelosPreVincularSel::Buscar()
{
    CursorEspera espera;
    Aplicacion()->CargarSQL2(grdModelos,
                             Llamada(QStringLiteral("Modelos_PreVincular_SelModelo2"))
                                 .Texto(Empresa1Destino)
                                 .Texto(Modelo1Destino)
                                 .Texto(Modelo1HoraDestino)
                                 .Texto(Hora(fpHoraDesde, "00:00"))
                                 .Texto(Hora(fpHoraHasta, "23:59")),
                             false, true, false);
    // Formatting works on the rows just loaded and compares against the first model's seat map, so
    // it has to be repeated after each load.
    m_candidatos->Formatear(ModeloDistribucionEmpresa, ModeloDistribucionCodigo);
    // The journeys are emptied first: a search without matches would otherwise leave the journey
    // of a former candidate on view. Rows count from 1.
    grdCaminos->SetMaxRows(0);
    if (grdModelos->MaxRows() > 0)
        CargarCaminos(1);
}

void frmModelosPreVincularSel::CargarCaminos(int fila)
{
    CursorEspera espera;
    // The journey is looked up by the first three characters of the Camino cell together with the
    // candidate's time; a cell holding "ABC - Centro" sends "ABC".
    Aplicacion()->CargarSQL(grdCaminos,
                            Llamada(QStringLiteral("Modelos_Recorrido_Grilla2"))
                                .Texto(Empresa1Destino)
                                .Texto(m_candidatos->Celda(QStringLiteral("Camino"), fila).left(3))
                                .Texto(m_candidatos->Celda(QStringLiteral("Hora"), fila)),
                            false, true);
}

void frmModelosPreVincularSel::cmdAceptar_Click()
{
    // Row 0 means no candidate was accepted, and the dialog stays open.
    const int fila = m_candidatos->Elegida();
    if (fila == 0)
        return;
    const auto celda = [this, fila](const char* columna) { return m_candidatos->Celda(QLatin1String(columna), fila); };
    // The server's verdict on the two journeys comes before any result is stored, so a refusal
    // leaves the dialog open with no success marked.
    if (!GrillaCandidatos::Verificar(Llamada(QStringLiteral("Modelos_PreVincular_Verifica_Recorrido"))
                                         .Texto(Empresa1Destino)
                                         .Texto(Modelo1Destino)
                                         .Texto(celda("Empresa").trimmed())
                                         .Texto(celda("Codigo").trimmed())))
        return;
    // Company, code and time are kept as the cell gives them; the opener trims the first two
    // itself.
    m_empresa = celda("Empresa");
    m_codigo = celda("Codigo");
    m_hora = celda("Hora");
    m_distribucion = celda("Plano Micro").trimmed();
    m_paradaOrigen = celda("Ori").trimmed();
    m_nroOrden = celda("Nro. Orden").trimmed();
    // Set once all results are in place: the opener ignores them unless Exito reads true, which is
    // how closing by Cancel leaves its data alone.
    m_exito = true;
    close();
}

ZOLM_VENTANA(frmModelosPreVincularSel)

#include "moc_frmModelosPreVincularSel.cpp"
