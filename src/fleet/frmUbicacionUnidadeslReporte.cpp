#include "frmUbicacionUnidadeslReporte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Unidades.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmUbicacionUnidadeslReporteInterno {

QPushButton* Selector(QWidget* padre, const char* nombre, const QString& ayuda)
{
    auto* boton = new QPushButton(QStringLiteral("..."), padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setToolTip(ayuda);
    boton->setAutoDefault(false);
    boton->setMaximumWidth(26);
    return boton;
}

} // namespace frmUbicacionUnidadeslReporteInterno
} // namespace

frmUbicacionUnidadeslReporte::frmUbicacionUnidadeslReporte(QWidget* padre)
    : Ventana(padre, QStringLiteral("Ubicación de Unidades por Agencias de Tráfico"))
{
    using frmUbicacionUnidadeslReporteInterno::Selector;
    auto* fraParadas = Control<QGroupBox>("fraParadas", QStringLiteral("Paradas de Agencias de Tráfico"));
    cmbEmpresas = Control<CuadroCombo>("cmbEmpresas");
    cmbEmpresas->setToolTip(QStringLiteral("CTRL-S para la selección de Empresas"));
    cmdSeleccionarEmpresas = Selector(this, "cmdSeleccionarEmpresas", QStringLiteral("Selección de Empresas (CTRL-S sobre el combo)"));
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    cmbAgenciasTrafico = Control<CuadroCombo>("cmbAgenciasTrafico");
    cmbAgenciasTrafico->setToolTip(QStringLiteral("CTRL-S para la selección de Agencias"));
    cmdSeleccionarAgencias = Selector(this, "cmdSeleccionarAgencias", QStringLiteral("Selección de Agencias (CTRL-S sobre el combo)"));
    cboCabeceradeTrafico = Control<CuadroCombo>("cboCabeceradeTrafico");
    cmdSeleccionarAgenciaCabeceraTrafico = Selector(this, "cmdSeleccionarAgenciaCabeceraTrafico",
                                                    QStringLiteral("Selección de Agencias (CTRL-S sobre el combo)"));
    for (CuadroCombo* combo : {cmbEmpresas, cmbAgenciasTrafico, cboCabeceradeTrafico})
        combo->setMinimumContentsLength(28);
    auto* lblEmpresas = Control<QLabel>("lblEmpresas", QStringLiteral("&Empresa"));
    lblEmpresas->setBuddy(cmbEmpresas);
    auto* lblAgencias = Control<QLabel>("lblAgencias", QStringLiteral("&Agencias de Tráfico"));
    lblAgencias->setBuddy(cmbAgenciasTrafico);
    auto* lblCabecera = Control<QLabel>("lblCabecera", QStringLiteral("&Cabecera de Tráfico"));
    lblCabecera->setBuddy(cboCabeceradeTrafico);
    auto* paradas = new QGridLayout(fraParadas);
    paradas->addWidget(lblEmpresas, 0, 0);
    paradas->addWidget(cmbEmpresas, 0, 1);
    paradas->addWidget(cmdSeleccionarEmpresas, 0, 2);
    paradas->addWidget(chkTodasEmpresas, 0, 3);
    paradas->addWidget(lblAgencias, 1, 0);
    paradas->addWidget(cmbAgenciasTrafico, 1, 1);
    paradas->addWidget(cmdSeleccionarAgencias, 1, 2);
    paradas->addWidget(lblCabecera, 2, 0);
    paradas->addWidget(cboCabeceradeTrafico, 2, 1);
    paradas->addWidget(cmdSeleccionarAgenciaCabeceraTrafico, 2, 2);

    auto* fraServicio = Control<QGroupBox>("fraServicio", QStringLiteral("Para Servicio de"));
    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(28);
    cmbEmpresa->setToolTip(QStringLiteral("CTRL-S para la selección de empresas"));
    cmdEmpresaSeleccionar = Selector(this, "cmdEmpresaSeleccionar", QStringLiteral("Selección de empresas(CTRL-S sobre el combo)"));
    chkTodasEmpresa = Control<QCheckBox>("chkTodasEmpresa", QStringLiteral("&Todas"));
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("E&mpresa"));
    lblEmpresa->setBuddy(cmbEmpresa);
    auto* servicio = new QHBoxLayout(fraServicio);
    servicio->addWidget(lblEmpresa);
    servicio->addWidget(cmbEmpresa, 1);
    servicio->addWidget(cmdEmpresaSeleccionar);
    servicio->addWidget(chkTodasEmpresa);

    auto* fraMuestra = Control<QGroupBox>("fraMuestra", QStringLiteral("Mostrado Por"));
    fpFecha = Control<fpDateTime>("fpFecha");
    fpFecha->setMaximumWidth(100);
    auto* lblFecha = Control<QLabel>("lblFecha", QStringLiteral("&Fecha"));
    lblFecha->setBuddy(fpFecha);
    Muestra[1] = Control<QRadioButton>("Muestra", QStringLiteral("&Destino [Llegando...]"));
    Muestra[0] = Control<QRadioButton>("Muestra", QStringLiteral("&Origen [Saliendo...]"));
    auto* muestra = new QHBoxLayout(fraMuestra);
    muestra->addWidget(lblFecha);
    muestra->addWidget(fpFecha);
    muestra->addSpacing(16);
    for (int i = 0; i < 2; ++i) {
        Muestra[i]->setProperty("Index", i);
        connect(Muestra[i], &QRadioButton::clicked, this, [this, i] { m_muestra = i; });
    }
    muestra->addWidget(Muestra[0]);
    muestra->addWidget(Muestra[1]);
    muestra->addStretch();

    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdImprimir);
    botones->addWidget(cmdVolver);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(fraParadas);
    todo->addWidget(fraServicio);
    todo->addWidget(fraMuestra);
    todo->addLayout(botones);

    setTabOrder(cmdImprimir, cmbEmpresas);
    for (auto [a, b] : {std::pair<QWidget*, QWidget*>{cmbEmpresas, cmdSeleccionarEmpresas},
                        {cmdSeleccionarEmpresas, chkTodasEmpresas}, {chkTodasEmpresas, cmbAgenciasTrafico},
                        {cmbAgenciasTrafico, cmdSeleccionarAgencias}, {cmdSeleccionarAgencias, cboCabeceradeTrafico},
                        {cboCabeceradeTrafico, cmdSeleccionarAgenciaCabeceraTrafico},
                        {cmdSeleccionarAgenciaCabeceraTrafico, cmbEmpresa}, {cmbEmpresa, cmdEmpresaSeleccionar},
                        {cmdEmpresaSeleccionar, chkTodasEmpresa}, {chkTodasEmpresa, fpFecha}, {fpFecha, Muestra[0]},
                        {Muestra[0], cmdVolver}})
        setTabOrder(a, b);

    connect(cmdImprimir, &QPushButton::clicked, this, &frmUbicacionUnidadeslReporte::Imprimir);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(chkTodasEmpresas, &QCheckBox::toggled, this, &frmUbicacionUnidadeslReporte::TodasEmpresasCambiada);
    connect(chkTodasEmpresa, &QCheckBox::toggled, this, &frmUbicacionUnidadeslReporte::TodasEmpresaCambiada);

    connect(cmbEmpresas, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbEmpresas);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    });
    connect(cmbEmpresas, qOverload<int>(&QComboBox::activated), this, &frmUbicacionUnidadeslReporte::CargarAgencias);
    connect(cmbEmpresa, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbEmpresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    });
    connect(cmbAgenciasTrafico, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cmbAgenciasTrafico);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbAgenciasTrafico);
    });
    // Leaving a combo clears a text whose code is not one of its items.
    for (CuadroCombo* combo : {cmbEmpresas, cmbEmpresa, cmbAgenciasTrafico, cboCabeceradeTrafico})
        connect(combo, &CuadroCombo::LostFocus, this, [combo] {
            const QSignalBlocker bloqueo(combo);
            if (combo->currentText().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, combo))
                combo->setEditText(QString());
        });
    for (CuadroCombo* combo : {cmbEmpresa, cmbEmpresas, cmbAgenciasTrafico})
        connect(combo, &CuadroCombo::KeyPress, this, [combo](int* codigo) {
            if (*codigo == 13) {
                FuncionesVarias::ComboBuscarTexto(combo);
                *codigo = 0;
            }
        });
    connect(cmbEmpresa, &CuadroCombo::KeyUp, this, [this](int* codigo, int shift) {
        if (*codigo == 83 && (shift & 2))
            Elegir(cmbEmpresa, QStringLiteral("Empresas"));
    });
    // Releasing Ctrl alone (so also at the end of Ctrl+S) opens the picker.
    const std::pair<CuadroCombo*, QString> conCtrl[] = {{cmbEmpresas, QStringLiteral("Empresa")},
                                                        {cmbAgenciasTrafico, QStringLiteral("Agencias de Trafico")}};
    for (const auto& [combo, titulo] : conCtrl)
        connect(combo, &CuadroCombo::KeyUp, this, [this, combo = combo, titulo = titulo](int* codigo, int shift) {
            if (*codigo == 17 && !(shift & 1) && !(shift & 4))
                Elegir(combo, titulo);
        });
    connect(cmdEmpresaSeleccionar, &QPushButton::clicked, this, [this] { Elegir(cmbEmpresa, QStringLiteral("Empresas")); });
    connect(cmdSeleccionarEmpresas, &QPushButton::clicked, this, [this] { Elegir(cmbEmpresas, QStringLiteral("Empresa")); });
    connect(cmdSeleccionarAgencias, &QPushButton::clicked, this,
            [this] { Elegir(cmbAgenciasTrafico, QStringLiteral("Agencias de Trafico")); });
    connect(cmdSeleccionarAgenciaCabeceraTrafico, &QPushButton::clicked, this,
            [this] { Elegir(cboCabeceradeTrafico, QStringLiteral("Agencias de Cabecera de Trafico")); });
}

bool frmUbicacionUnidadeslReporte::Form_Load()
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    FuncionesVarias::ConfigurarFecha(fpFecha);
    fpFecha->SetValue(RelojSistema::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
    {
        const QSignalBlocker bloqueo(cmbEmpresa);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo),
                           cmbEmpresa, sinCache);
        cmbEmpresa->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
    }
    {
        const QSignalBlocker bloqueo(cmbEmpresas);
        cmbEmpresas->clear();
        for (int i = cmbEmpresa->count() - 1; i >= 0; --i)
            cmbEmpresas->addItem(cmbEmpresa->itemText(i));
        cmbEmpresas->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    }
    CargarAgencias();
    {
        const QSignalBlocker bloqueo(cboCabeceradeTrafico);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("GetCabecerasDeTrafico")).Nulo().Entero(1), cboCabeceradeTrafico,
                           sinCache);
        cboCabeceradeTrafico->setEditText(QString());
        if (cboCabeceradeTrafico->count() > 0) {
            const QString agencia = AgenciaTrafico.trimmed().isEmpty() ? app.Agencia : AgenciaTrafico.trimmed();
            cboCabeceradeTrafico->setEditText(agencia);
            if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cboCabeceradeTrafico))
                cboCabeceradeTrafico->setEditText(QString());
        }
    }
    Muestra[0]->setChecked(true);
    m_muestra = 0;
    return true;
}

void frmUbicacionUnidadeslReporte::CargarAgencias()
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const QSignalBlocker bloqueo(cmbAgenciasTrafico);
    bool conCache = true;
    app.ComboCargarSQL(Llamada(QStringLiteral("Agencias_Trafico_Cb2"))
                           .Texto(app.Empresa)
                           .Texto(app.Legajo)
                           .Texto(chkTodasEmpresas->isChecked() ? QString() : cmbEmpresas->currentText()),
                       cmbAgenciasTrafico, conCache);
    cmbAgenciasTrafico->setEditText(QString());
}

void frmUbicacionUnidadeslReporte::Elegir(CuadroCombo* combo, const QString& titulo)
{
    const QString elegido = FuncionesVarias::ComboSeleccionarDeGrilla(combo, titulo, false);
    {
        const QSignalBlocker bloqueo(combo);
        combo->setEditText(elegido);
        FuncionesVarias::ComboValidarCodigoOpcional(false, combo);
    }
    if (combo == cmbEmpresas && !elegido.isEmpty())
        CargarAgencias();
}

void frmUbicacionUnidadeslReporte::TodasEmpresasCambiada()
{
    const bool todas = chkTodasEmpresas->isChecked();
    if (todas) {
        const QSignalBlocker bloqueo(cmbEmpresas);
        cmbEmpresas->setEditText(QString());
    } else if (cmbEmpresas->currentText().isEmpty()) {
        const QSignalBlocker bloqueo(cmbEmpresas);
        cmbEmpresas->setEditText(NEEDED1::Aplicacion->Empresa);
        FuncionesVarias::ComboValidarCodigo(cmbEmpresas);
    }
    cmbEmpresas->setEnabled(!todas);
    cmdSeleccionarEmpresas->setEnabled(!todas);
    CargarAgencias();
    if (!todas)
        cmbEmpresas->setFocus();
}

void frmUbicacionUnidadeslReporte::TodasEmpresaCambiada()
{
    const bool todas = chkTodasEmpresa->isChecked();
    {
        const QSignalBlocker bloqueo(cmbEmpresa);
        if (todas) {
            cmbEmpresa->setEditText(QString());
        } else if (cmbEmpresa->currentText().isEmpty()) {
            cmbEmpresa->setEditText(NEEDED1::Aplicacion->Empresa);
            FuncionesVarias::ComboValidarCodigo(cmbEmpresa);
        }
    }
    cmbEmpresa->setEnabled(!todas);
    cmdEmpresaSeleccionar->setEnabled(!todas);
    m_todasEmpresasServicio = todas;
    if (!todas)
        cmbEmpresa->setFocus();
}

void frmUbicacionUnidadeslReporte::Imprimir()
{
    if (cmbAgenciasTrafico->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar Una Agencia Válida"));
        cmbAgenciasTrafico->setFocus();
        return;
    }
    if (!m_todasEmpresasServicio && cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar Una Empresa de Servicio Válida"));
        cmbEmpresa->setFocus();
        return;
    }
    if (fpFecha->Vacio() || !fpFecha->Fecha().isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una Fecha válida"));
        fpFecha->setFocus();
        return;
    }
    const bool destino = m_muestra == 1;
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(destino ? QStringLiteral("Unidades_UbicacionAgenciaTraficoDestino.rpt")
                                                                      : QStringLiteral("Unidades_UbicacionAgenciaTraficoOrigen.rpt"));
    FuncionesVarias::ReporteAsignarBaseDatos(reporte, true, QString());
    const QString dia = fpFecha->Fecha().toString(QStringLiteral("dd/MM/yyyy"));
    reporte->StoredProcParam[0] = m_todasEmpresasServicio ? QStringLiteral(" ") : FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
    reporte->StoredProcParam[1] = FuncionesVarias::ComboObtenerCodigo(cmbAgenciasTrafico);
    reporte->StoredProcParam[2] = FuncionesVarias::ComboObtenerCodigo(cboCabeceradeTrafico);
    reporte->StoredProcParam[3] = dia + QStringLiteral(" 00:00");
    reporte->StoredProcParam[4] = dia + QStringLiteral(" 23:59");
    // Every value goes quoted with its own quotes doubled, so no text ends a formula.
    reporte->Formulas[0] = QStringLiteral("fEmpresa =  ") + FuncionesVarias::EntreComillas(cmbEmpresa->currentText().trimmed());
    reporte->Formulas[1] = QStringLiteral("fFechaDesde = ") + FuncionesVarias::EntreComillas(reporte->StoredProcParam[3]);
    reporte->Formulas[2] = QStringLiteral("fFechaHasta = ") + FuncionesVarias::EntreComillas(reporte->StoredProcParam[4]);
    reporte->Formulas[3] = QStringLiteral("fAgenciaTrafico = ") + FuncionesVarias::EntreComillas(cmbAgenciasTrafico->currentText());
    reporte->Formulas[6] =
        QStringLiteral("fTitulo = ")
        + FuncionesVarias::EntreComillas(destino ? QStringLiteral("Ubicación de Unidades Por Paradas de Agencias de Tráfico según Destino")
                                                 : QStringLiteral("Ubicación de Unidades Por Paradas de Agencias de Tráfico según Origen"));
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->SetAction(1);
}

ZOLM_VENTANA(frmUbicacionUnidadeslReporte)

#include "moc_frmUbicacionUnidadeslReporte.cpp"
