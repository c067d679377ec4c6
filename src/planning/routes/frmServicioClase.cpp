#include "frmServicioClase.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmServicioClase::frmServicioClase(QWidget* padre) : Ventana(padre, QStringLiteral("Clase de Servicio"))
{
    Opciones.Centrar = false;
    lblServicioClaseOriginal = Control<QLabel>("lblServicioClaseOriginal", QStringLiteral("Clase Original"));
    txtServicioClaseOriginal = Control<fpText>("txtServicioClaseOriginal");
    txtServicioClaseOriginal->setReadOnly(true);
    lblServicioClaseNueva = Control<QLabel>("lblServicioClaseNueva", QStringLiteral("Clase"));
    cmbServicioClase = Control<CuadroCombo>("cmbServicioClase");
    cmbServicioClase->setToolTip(QStringLiteral("CTRL-S para la selección de Clase de Servicio"));
    cmbServicioClase->setMinimumContentsLength(20);
    cmdSeleccionarServicioClase = Control<QPushButton>("cmdSeleccionarServicioClase");
    auto* marco = Control<QGroupBox>("fraBotones");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    auto* datos = new QGridLayout;
    datos->addWidget(lblServicioClaseOriginal, 0, 0);
    datos->addWidget(txtServicioClaseOriginal, 0, 1);
    datos->addWidget(lblServicioClaseNueva, 1, 0);
    datos->addWidget(cmbServicioClase, 1, 1);
    datos->addWidget(cmdSeleccionarServicioClase, 1, 2);
    auto* botones = new QHBoxLayout(marco);
    botones->addStretch(1);
    botones->addWidget(cmdAgregar);
    botones->addWidget(cmdCancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(datos);
    capa->addWidget(marco);
    resize(420, 150);

    ComboBusqueda::Unir(cmbServicioClase, cmdSeleccionarServicioClase,
                        {.Titulo = QStringLiteral("Clase de Servicio"),
                         .AyudaBoton = QStringLiteral("Selección de Clase de Servicio (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::Valida});
    connect(cmdAgregar, &QPushButton::clicked, this, &frmServicioClase::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        ServicioClase.clear();
        hide();
    });
    // A question for the caller: the class chosen is its answer, not work to keep.
    NoSonCambios({cmbServicioClase});
}

bool frmServicioClase::Design()
{
    Cargar();
    ClsAplicacion* app = Aplicacion();
    app->CargarControlesMR(
        this, Llamada(QStringLiteral("frmServicioClase_Design")).Texto(Empresa).Texto(ServicioClaseOriginal), false);
    cmbServicioClase->setCurrentIndex(-1);
    if (app->HayMasResultados() && app->ConsultarSQLMR(true, Sentencia::Pendiente(), false))
        app->AsignarDatos(this);
    if (TipoOperacion == QLatin1String("AD"))
        lblServicioClaseNueva->setText(QStringLiteral("Clase (serv. Adicional)"));
    else if (TipoOperacion == QLatin1String("EV"))
        lblServicioClaseNueva->setText(QStringLiteral("Clase (serv. Eventual)"));
    else if (TipoOperacion == QLatin1String("DD"))
        lblServicioClaseNueva->setText(QStringLiteral("Clase (serv. Desdoble)"));
    FuncionesVarias::ComboSeleccionarClasePredeterminada(cmbServicioClase, Empresa);
    cmbServicioClase->setEnabled(PermisoModificarClase);
    cmdSeleccionarServicioClase->setEnabled(PermisoModificarClase);
    FuncionesVarias::CentrarFormulario(this, false);
    return true;
}

void frmServicioClase::Aceptar()
{
    const QString codigo = FuncionesVarias::ComboObtenerCodigo(cmbServicioClase);
    // Only a class of the list goes back to the caller.
    if (codigo.isEmpty() || FuncionesVarias::ComboBuscarCodigo(cmbServicioClase, codigo) < 0) {
        Plataforma::MostrarMensaje(QStringLiteral("Debe seleccionar una Clase de Servicio de la lista"));
        cmbServicioClase->setFocus();
        return;
    }
    ServicioClase = codigo;
    hide();
}

ZOLM_VENTANA(frmServicioClase)

#include "moc_frmServicioClase.cpp"
