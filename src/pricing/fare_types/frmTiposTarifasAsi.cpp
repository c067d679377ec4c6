#include "frmTiposTarifasAsi.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmTiposTarifasAsiInterno {

const char* const kEncabezados[] = {"Tipo Tarifa", "Cambio", "Codigo", "FechaAsignar", "Hora", "Ori", "Des"};

} // namespace frmTiposTarifasAsiInterno
} // namespace

frmTiposTarifasAsi::frmTiposTarifasAsi(QWidget* padre) : Ventana(padre, QStringLiteral("Tipos de Tarifa"))
{
    lblTitulo = Control<QLabel>("lblTitulo");
    cmbTiposTarifas = Control<CuadroCombo>("cmbTiposTarifas");
    cmbTiposTarifas->setMinimumContentsLength(28);
    cmdSeleccionarTipoTarifa = Control<QPushButton>("cmdSeleccionarTipoTarifa");
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("Aplicar"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    grdPrincipal = Control<vaSpread>("grdPrincipal");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    auto* panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1)}).Margenes(4));
    F::Poner(this, F::Columna({
                       F::Fila({lblTitulo, cmbTiposTarifas, cmdSeleccionarTipoTarifa, cmdAplicar, F::Estirar()}),
                       panBusqueda,
                       F::Control(grdPrincipal).Estira(1),
                       F::Botones({cmdCopiarAlPortapapeles}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(900, 560);

    ComboBusqueda::Unir(cmbTiposTarifas, cmdSeleccionarTipoTarifa,
                        {.Titulo = QStringLiteral("Tipos de Tarifa"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de plantillas"),
                         .AyudaBoton = QStringLiteral("Selección de plantillas (CTRL-S sobre el combo)"),
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido,
                         .ElegirEnSilencio = true});
    connect(cmdAplicar, &QPushButton::clicked, this, &frmTiposTarifasAsi::AplicarTipoTarifa);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmTiposTarifasAsi::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmTiposTarifasAsi::Cancelar);
    // The fare types applied to the services are the work; the type and the selection make them.
    Opciones.AlSalirConCambios = SinAceptar();
    NoSonCambios({this});
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdPrincipal, false); });
    m_busqueda.Enlazar(grdPrincipal);
}

bool frmTiposTarifasAsi::Form_Load()
{
    namespace I = frmTiposTarifasAsiInterno;
    ClsAplicacion& app = *Aplicacion();
    cmdAplicar->setEnabled(TipoDeOperacion != QLatin1String("C"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vaSpread* g = grdPrincipal;
    app.CargarSQLMR(g, false, true, Llamada(QStringLiteral("Servicios_Tipo_Tarifa_Asi_Design")).Texto(Empresa), true);
    if (app.HayMasResultados())
        app.ComboCargarSQLMR(cmbTiposTarifas, Sentencia::Pendiente());
    cmbTiposTarifas->setEditText(QString());
    g->SetReDraw(true);
    lblTitulo->setText(QStringLiteral("Tipos Tarifa"));
    for (int c = 0; c < CantidadColumnas; ++c) {
        QString nombre = QLatin1String(I::kEncabezados[c]);
        m_col[c] = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    }
    g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    g->SetSelectBlockOptions(0);
    const int filas = g->MaxRows();
    if (m_col[TipoTarifa] > 0)
        g->SetColWidth(m_col[TipoTarifa], std::max(30.0, g->MaxTextColWidth(m_col[TipoTarifa])));
    if (filas > 0) {
        if (m_col[TipoTarifa] > 0)
            g->Celdas(m_col[TipoTarifa], 1, m_col[TipoTarifa], filas).SetFontBold(true).SetForeColor(QColor(50, 150, 50));
        ComunPrecios::PintarServicios(g, m_col[Codigo], m_col[Hora], m_col[Ori], m_col[Des], palette().color(QPalette::Light));
    }
    QApplication::restoreOverrideCursor();
    m_busqueda.SetGrilla(g);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(1);
    return true;
}

QString frmTiposTarifasAsi::Texto(Columna c, int fila) const
{
    return m_col[c] > 0 ? grdPrincipal->GetText(m_col[c], fila) : QString();
}

void frmTiposTarifasAsi::AplicarTipoTarifa()
{
    const QString tipo = cmbTiposTarifas->currentText();
    // Only one of the combo's fare types.
    if (tipo.trimmed().isEmpty() || CuadroCombo::BuscarCodigo(cmbTiposTarifas, CuadroCombo::CodigoDe(tipo)) < 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Seleccione un tipo de tarifa válido"));
        cmbTiposTarifas->setFocus();
        return;
    }
    vaSpread* g = grdPrincipal;
    if (g->SelModeSelCount() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para poder Aplicar"));
        return;
    }
    if (m_col[TipoTarifa] < 1 || m_col[Cambio] < 1)
        return;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        if (!g->FilaSeleccionada(fila) || g->RowHidden(fila))
            continue;
        g->SetText(m_col[TipoTarifa], fila, tipo);
        g->SetText(m_col[Cambio], fila, QStringLiteral("1"));
    }
}

bool frmTiposTarifasAsi::HayCambios() const
{
    for (int fila = 1; fila <= grdPrincipal->MaxRows(); ++fila)
        if (Texto(Cambio, fila).trimmed() == QLatin1String("1"))
            return true;
    return false;
}

bool frmTiposTarifasAsi::GrabarCambios()
{
    ClsAplicacion& app = *Aplicacion();
    LoteLlamadas lote;
    QList<int> filas;
    for (int fila = 1; fila <= grdPrincipal->MaxRows(); ++fila) {
        if (Texto(Cambio, fila).trimmed() != QLatin1String("1"))
            continue;
        filas << fila;
        lote << Llamada(QStringLiteral("Servicios_Tipo_Tarifa_Asi"))
                    .Texto(Empresa)
                    .Texto(Texto(Codigo, fila))
                    .Texto(ComunPrecios::SalidaMesPrimero(Texto(FechaAsignar, fila), Texto(Hora, fila)))
                    .Texto(CuadroCombo::CodigoDe(Texto(TipoTarifa, fila)))
                    .Texto(app.Usuario);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<RespuestaGrabacion> respuestas = RespuestaGrabacion::GrabarLote(app, lote);
    QApplication::restoreOverrideCursor();
    if (respuestas.isEmpty())
        return false;
    // Each marked row has its answer: the rows taken are no longer marked.
    const RespuestaGrabacion* rechazada = nullptr;
    int rechazadas = 0;
    for (int i = 0; i < filas.size(); ++i) {
        const RespuestaGrabacion* r = i < respuestas.size() ? &respuestas[i] : nullptr;
        if (r && r->Aceptada()) {
            grdPrincipal->SetText(m_col[Cambio], filas[i], QStringLiteral("0"));
            continue;
        }
        ++rechazadas;
        if (!rechazada && r)
            rechazada = r;
    }
    if (rechazadas == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Los cambios fueron realizados con éxito"));
        return true;
    }
    QString texto = rechazada && !rechazada->Mensaje().isEmpty() ? rechazada->Mensaje()
                                                                 : QStringLiteral("No se pudieron grabar los cambios");
    if (rechazadas > 1)
        texto += QStringLiteral("\r\n(%1 servicios no fueron modificados)").arg(rechazadas);
    FuncionesVarias::MostrarMensaje(texto);
    return false;
}

void frmTiposTarifasAsi::Aceptar()
{
    if (!HayCambios()) {
        FijarExito(false);
        Descargar();
        return;
    }
    const bool grabado = GrabarCambios();
    FijarExito(grabado);
    if (grabado)
        Descargar();
}

void frmTiposTarifasAsi::Cancelar()
{
    if (!PuedeSalir())
        return;
    FijarExito(false);
    Descargar();
}

void frmTiposTarifasAsi::FijarExito(bool exito)
{
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", exito);
}

ZOLM_VENTANA(frmTiposTarifasAsi)

#include "moc_frmTiposTarifasAsi.cpp"
