#include "frmInfoCaracteristica.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmInfoCaracteristicaABM.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmInfoCaracteristica::frmInfoCaracteristica(QWidget* padre) : Ventana(padre, QStringLiteral("Características"))
{
    auto* fraBusqueda = Control<QGroupBox>("fraBusqueda");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdCaracteristica = Control<vaSpread>("grdCaracteristica");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    auto* busqueda = new QHBoxLayout(fraBusqueda);
    busqueda->addStretch(1);
    busqueda->addWidget(cmdBuscar);
    auto* panel = new QHBoxLayout;
    panel->addWidget(new QLabel(QStringLiteral("Búsqueda:"), this));
    panel->addWidget(lblBusqueda, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fraBusqueda);
    capa->addWidget(grdCaracteristica, 1);
    capa->addLayout(panel);
    capa->addLayout(
        CatalogosPlanificacion::FilaBotones({cmdAgregar, cmdModificar, cmdConsultar, cmdAnular}, {cmdVolver}));
    resize(900, 460);

    BuscadorGrilla = std::make_unique<clsGrilla>();
    CatalogosPlanificacion::ConectarBusqueda(this, grdCaracteristica, BuscadorGrilla.get());
    CatalogosPlanificacion::ConectarBotonAnular(this, grdCaracteristica, cmdAnular,
                                                [this](bool anular) { AnularCaracteristica(anular); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmInfoCaracteristica::CargarGrillaCaracteristicas);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmInfoCaracteristica::AgregarCaracteristica);
    connect(cmdModificar, &QPushButton::clicked, this, &frmInfoCaracteristica::ModificarCaracteristica);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmInfoCaracteristica::ConsultarCaracteristica);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

frmInfoCaracteristica::~frmInfoCaracteristica() = default;

bool frmInfoCaracteristica::Form_Load()
{
    BuscadorGrilla->SetGrilla(grdCaracteristica);
    BuscadorGrilla->SetLabelBusqueda(lblBusqueda);
    BuscadorGrilla->SetColumnaBusqueda(1);
    CargarGrillaCaracteristicas();
    return true;
}

QString frmInfoCaracteristica::Dato(const QString& columna, int fila) const
{
    return CatalogosPlanificacion::DatoLista(grdCaracteristica, columna, fila);
}

void frmInfoCaracteristica::CargarGrillaCaracteristicas()
{
    CatalogosPlanificacion::CargarListaConAnulados(
        grdCaracteristica, Llamada(QStringLiteral("Servicios_Info_Caract_Grilla")), cmdAnular);
}

void frmInfoCaracteristica::AbrirDialogo(qint32 tipo, const QString& codigo)
{
    Exito = false;
    auto dialogo = std::make_unique<frmInfoCaracteristicaABM>(this);
    dialogo->Codigo = codigo;
    dialogo->TipoOperacion = tipo;
    Plataforma::MostrarModal(dialogo.get());
    dialogo.reset();
    if (tipo != 2 && Exito)
        CargarGrillaCaracteristicas();
}

void frmInfoCaracteristica::AgregarCaracteristica()
{
    AbrirDialogo(0, QString());
}

void frmInfoCaracteristica::ModificarCaracteristica()
{
    if (grdCaracteristica->MaxRows() == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna Caracteristica seleccionada"));
        return;
    }
    const int fila = grdCaracteristica->ActiveRow();
    if (Dato(QStringLiteral("Anulado"), fila).trimmed() == QLatin1String("1")) {
        Plataforma::MostrarMensaje(QStringLiteral("No puede modificar una Caracteristica anulada"));
        return;
    }
    AbrirDialogo(1, Dato(QStringLiteral("Codigo"), fila));
}

void frmInfoCaracteristica::ConsultarCaracteristica()
{
    if (grdCaracteristica->MaxRows() == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna Caractiristica seleccionada"));
        return;
    }
    AbrirDialogo(2, Dato(QStringLiteral("Codigo"), grdCaracteristica->ActiveRow()));
}

void frmInfoCaracteristica::AnularCaracteristica(bool anular)
{
    if (grdCaracteristica->MaxRows() == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna Caracteristica seleccionada"));
        return;
    }
    if (!CatalogosPlanificacion::ConfirmarAnular(anular, QStringLiteral("Caracteristica")))
        return;
    NEEDED1::Aplicacion->ConsultarSQL(Llamada(QStringLiteral("Servicios_Info_Caract_Baja"))
                                          .Texto(Dato(QStringLiteral("Codigo"), grdCaracteristica->ActiveRow()))
                                          .Texto(anular ? QStringLiteral("1") : QStringLiteral("0"))
                                          .Texto(NEEDED1::Aplicacion->Usuario));
    CargarGrillaCaracteristicas();
}

ZOLM_VENTANA(frmInfoCaracteristica)

#include "moc_frmInfoCaracteristica.cpp"
