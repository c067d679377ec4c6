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
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAgregar, cmdModificar, cmdConsultar, cmdAnular})
        botones->addWidget(b);
    botones->addStretch(1);
    botones->addWidget(cmdVolver);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fraBusqueda);
    capa->addWidget(grdCaracteristica, 1);
    capa->addLayout(panel);
    capa->addLayout(botones);
    resize(900, 460);
    CatalogosPlanificacion::ActualizarBotonAnular(cmdAnular, false);

    BuscadorGrilla = std::make_unique<clsGrilla>();
    CatalogosPlanificacion::ConectarBusqueda(this, grdCaracteristica, BuscadorGrilla.get());
    connect(grdCaracteristica, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila > 0)
            ActualizarBotonAnular(nuevaFila);
    });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmInfoCaracteristica::CargarGrillaCaracteristicas);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmInfoCaracteristica::AgregarCaracteristica);
    connect(cmdModificar, &QPushButton::clicked, this, &frmInfoCaracteristica::ModificarCaracteristica);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmInfoCaracteristica::ConsultarCaracteristica);
    connect(cmdAnular, &QPushButton::clicked, this, [this] {
        AnularCaracteristica(Dato(QStringLiteral("Anulado"), grdCaracteristica->ActiveRow()).trimmed()
                             == QLatin1String("0"));
    });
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
    if (grdCaracteristica->MaxRows() < 1 || fila < 1)
        return QString();
    return FuncionesVarias::GrillaDatoLeer(grdCaracteristica, columna, fila).value_or(QString());
}

void frmInfoCaracteristica::CargarGrillaCaracteristicas()
{
    NEEDED1::Aplicacion->CargarSQL2(grdCaracteristica, Llamada(QStringLiteral("Servicios_Info_Caract_Grilla")), false,
                                    true, true);
    if (grdCaracteristica->MaxRows() > 0) {
        FormatearGrillaCaracteristicas();
        ActualizarBotonAnular(1);
    } else {
        Plataforma::MostrarMensaje(QStringLiteral("No se encontraron datos para la búsqueda solicitada"));
    }
}

void frmInfoCaracteristica::FormatearGrillaCaracteristicas()
{
    CatalogosPlanificacion::FormatearListaConAnulados(grdCaracteristica);
}

void frmInfoCaracteristica::ActualizarBotonAnular(int fila)
{
    CatalogosPlanificacion::ActualizarBotonAnular(cmdAnular, Dato(QStringLiteral("Anulado"), fila).trimmed()
                                                                 == QLatin1String("1"));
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
    if (Plataforma::MostrarMensaje(QStringLiteral("¿Está seguro de ")
                                       + (anular ? QStringLiteral("anular") : QStringLiteral("activar"))
                                       + QStringLiteral(" a la Caracteristica seleccionada?"),
                                   vb::vbYesNo + vb::vbCritical)
        != vb::vbYes)
        return;
    NEEDED1::Aplicacion->ConsultarSQL(Llamada(QStringLiteral("Servicios_Info_Caract_Baja"))
                                          .Texto(Dato(QStringLiteral("Codigo"), grdCaracteristica->ActiveRow()))
                                          .Texto(anular ? QStringLiteral("1") : QStringLiteral("0"))
                                          .Texto(NEEDED1::Aplicacion->Usuario));
    CargarGrillaCaracteristicas();
}

ZOLM_VENTANA(frmInfoCaracteristica)

#include "moc_frmInfoCaracteristica.cpp"
