#include "frmServiciosEventual.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmServiciosEventualRangoConf.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

namespace {
namespace frmServiciosEventualInterno {
const QString kFechaHora = QStringLiteral("dd/MM/yyyy HH:mm");

void Mensaje(const QString& texto)
{
    Plataforma::MsgBox(texto, vb::vbOKOnly + vb::vbCritical, QStringLiteral("Atención"));
}

// Opens a window of another area modally, with its properties set first.
template <class Preparar>
Ventana* Abrir(const char* clase, QWidget* duenio, Preparar preparar, bool conDesign = false)
{
    // A window that unloads itself while shown is gone when its show returns.
    QPointer<Ventana> v = RegistroVentanas::Instancia(clase);
    if (!v)
        return nullptr;
    preparar(*v);
    if (conDesign && !v->Design())
        return v;
    if (duenio && !v->parent())
        v->setParent(duenio, v->windowFlags());
    Plataforma::MostrarModal(v);
    return v;
}
} // namespace frmServiciosEventualInterno
} // namespace

frmServiciosEventual::frmServiciosEventual(QWidget* padre) : Ventana(padre, QStringLiteral("Servicio Eventual"))
{
    fraServicio = Control<QGroupBox>("fraServicio");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    auto* capaServicio = new QHBoxLayout(fraServicio);
    capaServicio->addWidget(new QLabel(QStringLiteral("Servicio Original"), fraServicio));
    capaServicio->addWidget(lblServicio);
    capaServicio->addWidget(new QLabel(QStringLiteral("Fecha"), fraServicio));
    capaServicio->addWidget(lblFecha);
    auto* etiquetaHasta = new QLabel(QStringLiteral("&Hasta Fecha"), fraServicio);
    etiquetaHasta->setBuddy(fpFechaHasta);
    capaServicio->addWidget(etiquetaHasta);
    capaServicio->addWidget(fpFechaHasta);
    capaServicio->addStretch();

    fraRecorrido = Control<QGroupBox>("fraRecorrido", QStringLiteral("Servicio Eventual"));
    lblServicioN = Control<QLabel>("lblServicioN");
    lblFechaN = Control<QLabel>("lblFechaN");
    lblRutaN = Control<QLabel>("lblRutaN");
    lblRecorridoN = Control<QLabel>("lblRecorridoN");
    grdRecorridoOriginal = Control<vaSpread>("grdRecorridoOriginal");
    cmdRestarDia = Control<QPushButton>("cmdRestarDia", QStringLiteral("-1 día"));
    cmdRestarDia->setToolTip(QStringLiteral("Mover la parada un día atrás"));
    cmdAgregarDia = Control<QPushButton>("cmdAgregarDia", QStringLiteral("+1 día"));
    cmdAgregarDia->setToolTip(QStringLiteral("Mover la parada un día después"));
    cmdSeleccionarRecorrido = Control<QPushButton>("cmdSeleccionarRecorrido", QStringLiteral("Recorridos"));
    cmdSeleccionarRecorrido->setToolTip(QStringLiteral("Muestra los recorridos que concuerdan con las paradas"));
    cmdQuitarParada = Control<QPushButton>("cmdQuitarParada", QStringLiteral("Quitar >>"));
    cmdQuitarParada->setToolTip(QStringLiteral("Quita la parada seleccionada"));
    auto* capaRecorrido = new QGridLayout(fraRecorrido);
    auto* datos = new QHBoxLayout;
    for (auto [texto, etiqueta] : {std::pair{"Servicio", lblServicioN}, std::pair{"Fecha", lblFechaN},
                                   std::pair{"Ruta", lblRutaN}, std::pair{"Recorrido", lblRecorridoN}}) {
        datos->addWidget(new QLabel(QString::fromUtf8(texto), fraRecorrido));
        etiqueta->setMinimumWidth(60);
        etiqueta->setStyleSheet(QStringLiteral("font-weight: bold"));
        datos->addWidget(etiqueta);
    }
    datos->addStretch();
    capaRecorrido->addLayout(datos, 0, 0, 1, 2);
    capaRecorrido->addWidget(grdRecorridoOriginal, 1, 0);
    auto* botonesRecorrido = new QVBoxLayout;
    for (QPushButton* b : {cmdRestarDia, cmdAgregarDia, cmdSeleccionarRecorrido, cmdQuitarParada})
        botonesRecorrido->addWidget(b);
    botonesRecorrido->addStretch();
    capaRecorrido->addLayout(botonesRecorrido, 1, 1);

    fraParadas = Control<QGroupBox>("fraParadas", QStringLiteral("Paradas Disponibles"));
    grdLocalidadesDisponibles = Control<vaSpread>("grdLocalidadesDisponibles");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAgregarParadaArriba = Control<QPushButton>("cmdAgregarParadaArriba", QStringLiteral("<< Arriba"));
    cmdAgregarParadaArriba->setToolTip(QStringLiteral("Inserta arriba de la seleccionada"));
    cmdQuitarSeleccion = Control<QPushButton>("cmdQuitarSeleccion", QStringLiteral("Limpiar"));
    cmdQuitarSeleccion->setToolTip(QStringLiteral("Quita la seleccion de las paradas"));
    cmdAgregarParadasAbajo = Control<QPushButton>("cmdAgregarParadasAbajo", QStringLiteral("<< Abajo"));
    cmdAgregarParadasAbajo->setToolTip(QStringLiteral("Inserta abajo de la seleccionada"));
    auto* capaParadas = new QVBoxLayout(fraParadas);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(new QLabel(QStringLiteral("Búsqueda:"), fraParadas));
    busqueda->addWidget(lblBusqueda, 1);
    capaParadas->addLayout(busqueda);
    capaParadas->addWidget(grdLocalidadesDisponibles, 1);
    auto* botonesParadas = new QHBoxLayout;
    for (QPushButton* b : {cmdAgregarParadaArriba, cmdQuitarSeleccion, cmdAgregarParadasAbajo})
        botonesParadas->addWidget(b);
    capaParadas->addLayout(botonesParadas);

    fraBotones = Control<QFrame>("fraBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    lblGenerarRangos = Control<QLabel>("lblGenerarRangos", QStringLiteral("Generando servicios.  Aguarde por favor..."));
    cmdVolver->hide();
    lblGenerarRangos->hide();
    auto* capaBotones = new QHBoxLayout(fraBotones);
    capaBotones->addWidget(lblGenerarRangos);
    capaBotones->addStretch();
    for (QPushButton* b : {cmdAceptar, cmdCancelar, cmdVolver})
        capaBotones->addWidget(b);

    auto* capa = new QGridLayout(this);
    capa->addWidget(fraServicio, 0, 0, 1, 2);
    capa->addWidget(fraRecorrido, 1, 0);
    capa->addWidget(fraParadas, 1, 1);
    capa->addWidget(fraBotones, 2, 0, 1, 2);
    capa->setColumnStretch(0, 3);
    capa->setColumnStretch(1, 2);
    resize(1250, 640);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosEventual::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosEventual::cmdCancelar_Click);
    connect(cmdVolver, &QPushButton::clicked, this, &frmServiciosEventual::cmdVolver_Click);
    // The journey built and the last day of a range; the stops offered are picked from.
    NoSonCambios({this});
    VigilarCambios({fpFechaHasta});
    connect(cmdSeleccionarRecorrido, &QPushButton::clicked, this, &frmServiciosEventual::cmdSeleccionarRecorrido_Click);
    connect(cmdQuitarParada, &QPushButton::clicked, this, &frmServiciosEventual::QuitarParadas);
    connect(cmdRestarDia, &QPushButton::clicked, this, [this] { MoverDia(-1); });
    connect(cmdAgregarDia, &QPushButton::clicked, this, [this] { MoverDia(1); });
    connect(cmdAgregarParadaArriba, &QPushButton::clicked, this, [this] { AgregarParadas(true); });
    connect(cmdAgregarParadasAbajo, &QPushButton::clicked, this, [this] { AgregarParadas(false); });
    connect(cmdQuitarSeleccion, &QPushButton::clicked, this, &frmServiciosEventual::QuitarSeleccion);
    connect(grdLocalidadesDisponibles, &vaSpread::Click, this, [this](int col, int fila) {
        if (fila == 0 && m_busqueda)
            m_busqueda->SetColumnaBusqueda(col);
        else if (fila > 0)
            MarcarParada(fila);
    });
    connect(grdLocalidadesDisponibles, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && m_busqueda)
            m_busqueda->OrdenarFilasGrilla(col);
    });
    connect(grdLocalidadesDisponibles, &vaSpread::KeyPress, this, [this](int* codigo) {
        if (*codigo == 13)
            MarcarParada(grdLocalidadesDisponibles->ActiveRow());
        else if (m_busqueda)
            m_busqueda->ProcesarBusqueda(*codigo);
    });
    connect(grdRecorridoOriginal, &vaSpread::Change, this, [this](int col, int fila) {
        if (!m_recalculando && (col == 3 || col == 4) && fila >= 1)
            FechaHoraEditada(fila);
    });
    connect(fpFechaHasta, &fpDateTime::editingFinished, this, [this] {
        if (fpFechaHasta->Vacio())
            fpFechaHasta->SetFecha(Fecha.date());
    });
}

frmServiciosEventual::~frmServiciosEventual() = default;

bool frmServiciosEventual::Form_Load()
{
    ClsAplicacion* app = Aplicacion();
    ParadasQuitadas.clear();
    lblServicio->setText(Servicio);
    lblFecha->setText(Fecha.toString(frmServiciosEventualInterno::kFechaHora));
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    int limite = 0;
    if (app->ConsultarSQL(Llamada(QStringLiteral("Servicios_Eventual_Limite_Periodo")).Texto(Empresa)))
        limite = app->Campo(QStringLiteral("Limite")).toInt();
    fpFechaHasta->SetRango(Fecha.date(), RelojSistema::Hoy().addDays(limite));
    fpFechaHasta->SetFecha(Fecha.date());

    m_busqueda = std::make_unique<clsGrilla>();
    m_busqueda->SetGrilla(grdLocalidadesDisponibles);
    m_busqueda->SetLabelBusqueda(lblBusqueda);

    const Llamada sql = Llamada(QStringLiteral("frmServiciosEventual_Design2"))
                            .Texto(Empresa).Texto(Camino).Texto(Fecha.toString(QStringLiteral("HH:mm")))
                            .Texto(Servicio).FechaHora(Fecha);
    app->CargarSQLMR(grdLocalidadesDisponibles, false, true, sql, false);
    if (app->HayMasResultados()) {
        app->CargarSQLMR(grdRecorridoOriginal, false, true, Sentencia::Pendiente(), false);
        if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            PermiteTramosNegativos = app->Campo(QStringLiteral("PermiteTramosNegativos")).toInt();
    }
    while (app->HayMasResultados()) {
    }
    cmdAgregarDia->setVisible(PermiteTramosNegativos == 1);
    cmdRestarDia->setVisible(PermiteTramosNegativos == 1);
    PrepararGrillas();
    m_busqueda->SetColumnaBusqueda(2);
    return true;
}

void frmServiciosEventual::closeEvent(QCloseEvent* evento)
{
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    // A service made and the window closed by its box: the board still searches again.
    if (m_creado)
        FijarExitoTablero(true);
    m_busqueda.reset();
    Ventana::closeEvent(evento);
}

void frmServiciosEventual::FijarExitoTablero(bool exito)
{
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", exito);
}

// ---- choosing a journey

bool frmServiciosEventual::EnviarRutaTemporal(bool conRutas, QStringList& rutas, QList<QPair<QString, QString>>& pares)
{
    ClsAplicacion* app = Aplicacion();
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Eventual_RutaTmp_Del"));
    for (int fila = 1; fila <= grdRecorridoOriginal->MaxRows(); ++fila) {
        const QString minutos = grdRecorridoOriginal->GetText(7, fila).trimmed();
        lote << Llamada(QStringLiteral("Servicios_Eventual_RutaTmp_Ins"))
                    .Texto(Empresa).Entero(fila).Texto(grdRecorridoOriginal->GetText(1, fila).trimmed())
                    .Texto(minutos.isEmpty() ? QStringLiteral("0") : minutos)
                    .Texto(grdRecorridoOriginal->GetText(11, fila).trimmed());
    }
    rutas.clear();
    pares.clear();
    const auto leerPares = [&] {
        for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
            pares.append({app->Campo(QStringLiteral("Ruta")).trimmed(), app->Campo(QStringLiteral("Codigo")).trimmed()});
    };
    if (!conRutas) {
        lote << Llamada(QStringLiteral("Servicios_Eventual_RecParadas")).Texto(Empresa);
        if (app->ConsultarSQL(lote)) {
            app->MoveFirst();
            leerPares();
        }
        return app->RetornoEjecucion() >= 0;
    }
    lote << Llamada(QStringLiteral("Servicios_Eventual_RecRutas")).Texto(Empresa);
    app->ConsultarSQLMR(false, lote, false);
    if (app->RetornoEjecucion() < 0)
        return false;
    // The temp rows' calls answer no result set: the first one with columns is the routes'.
    app->MoveFirst();
    for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext())
        rutas.append(app->Campo(QStringLiteral("Ruta")).trimmed());
    bool conPares = false;
    if (app->HayMasResultados()) {
        conPares = true;
        if (app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
            app->MoveFirst();
            leerPares();
        }
    }
    while (app->HayMasResultados()) {
    }
    return conPares;
}

void frmServiciosEventual::cmdSeleccionarRecorrido_Click()
{
    if (grdRecorridoOriginal->MaxRows() == 0)
        return;
    if (grdRecorridoOriginal->GetText(4, 1).trimmed().isEmpty()) {
        frmServiciosEventualInterno::Mensaje(QStringLiteral("Debe ingresar el horario"));
        grdRecorridoOriginal->SetActiveCell(4, 1);
        return;
    }
    QStringList rutas;
    QList<QPair<QString, QString>> pares;
    EnviarRutaTemporal(false, rutas, pares);
    if (pares.isEmpty()) {
        frmServiciosEventualInterno::Mensaje(QStringLiteral("No hay recorridos que cumplan con esas paradas"));
        return;
    }
    RecorridoCreado.clear();
    Ventana* v = frmServiciosEventualInterno::Abrir("frmServiciosEventualRecSel", this, [&](Ventana& s) {
        s.Fijar("Empresa", Empresa).Fijar("Generacion", false);
        QMetaObject::invokeMethod(&s, "BorrarRecorridos");
        for (const auto& [ruta, recorrido] : pares)
            QMetaObject::invokeMethod(&s, "AgregarRecorrido", Q_ARG(QString, ruta), Q_ARG(QString, recorrido));
    });
    if (v)
        v->Descargar();
    if (!RecorridoCreado.trimmed().isEmpty())
        AplicarHorario();
    MarcarCambio();
}

void frmServiciosEventual::AplicarHorario()
{
    ClsAplicacion* app = Aplicacion();
    lblRecorridoN->setText(RecorridoCreado.trimmed());
    lblRutaN->setText(RutaCreada.trimmed());
    const QDateTime salida = SalidaNueva();
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Recorridos_Horario_Dist_Grilla2"))
                               .Texto(Empresa).Texto(RecorridoCreado.trimmed())
                               .Texto(salida.toString(QStringLiteral("HH:mm")))
                               .Texto(salida.toString(QStringLiteral("yyyy-MM-dd")))))
        return;
    m_recalculando = true;
    app->MoveFirst();
    for (int fila = 1; fila <= grdRecorridoOriginal->MaxRows() && fila <= app->cantidad(); ++fila, app->MoveNext()) {
        grdRecorridoOriginal->SetText(4, fila, app->Campo(QStringLiteral("Hora")));
        grdRecorridoOriginal->SetText(3, fila, app->Campo(QStringLiteral("Fecha")));
        grdRecorridoOriginal->SetText(11, fila, app->Campo(QStringLiteral("DV03_Distancia")));
        grdRecorridoOriginal->SetText(12, fila, app->Campo(QStringLiteral("Espera")));
    }
    m_recalculando = false;
    RecalcularTramos();
}

QDateTime frmServiciosEventual::SalidaNueva() const
{
    const QDateTime n = QDateTime::fromString(lblFechaN->text(), frmServiciosEventualInterno::kFechaHora);
    return n.isValid() ? n : Fecha;
}

// ---- accept and generation

void frmServiciosEventual::cmdAceptar_Click()
{
    namespace I = frmServiciosEventualInterno;
    const int filas = grdRecorridoOriginal->MaxRows();
    if (filas < 2) {
        I::Mensaje(QStringLiteral("Deben existir al menos 2 paradas"));
        return;
    }
    for (int fila = 1; fila <= filas; ++fila)
        if (grdRecorridoOriginal->GetText(4, fila).trimmed().isEmpty()) {
            I::Mensaje(QStringLiteral("Debe ingresar el horario"));
            grdRecorridoOriginal->SetActiveCell(4, fila);
            grdRecorridoOriginal->setFocus();
            return;
        }
    const bool rango = !fpFechaHasta->Vacio() && fpFechaHasta->Fecha() != Fecha.date();
    if (rango && SalidaNueva().date() != Fecha.date()) {
        I::Mensaje(QStringLiteral(
            "La fecha de inicio del servicio no puede modificarse al realizar eventuales para varios servicios"));
        return;
    }

    QStringList rutas;
    QList<QPair<QString, QString>> pares;
    if (!EnviarRutaTemporal(true, rutas, pares))
        return;
    QString ruta, recorrido;
    if (!lblRutaN->text().trimmed().isEmpty() && !lblRecorridoN->text().trimmed().isEmpty()) {
        ruta = lblRutaN->text().trimmed();
        recorrido = lblRecorridoN->text().trimmed();
    } else if (pares.size() == 1) {
        ruta = pares.first().first;
        recorrido = pares.first().second;
    } else if (pares.size() > 1) {
        RecorridoCreado.clear();
        Ventana* v = I::Abrir("frmServiciosEventualRecSel", this, [&](Ventana& s) {
            s.Fijar("Empresa", Empresa).Fijar("Generacion", true);
            QMetaObject::invokeMethod(&s, "BorrarRecorridos");
            for (const auto& [r, c] : pares)
                QMetaObject::invokeMethod(&s, "AgregarRecorrido", Q_ARG(QString, r), Q_ARG(QString, c));
        });
        if (v)
            v->Descargar();
        ruta = RutaCreada.trimmed();
        recorrido = RecorridoCreado.trimmed();
    } else if (!rutas.isEmpty()) {
        if (rutas.size() == 1) {
            ruta = rutas.first();
        } else {
            RutaCreada.clear();
            Ventana* v = I::Abrir("frmServiciosEventualRutaSel", this, [&](Ventana& s) {
                s.Fijar("Empresa", Empresa);
                QMetaObject::invokeMethod(&s, "BorrarRutas");
                for (const QString& r : rutas)
                    QMetaObject::invokeMethod(&s, "AgregarRuta", Q_ARG(QString, r));
            });
            if (v)
                v->Descargar();
            // The picked route without the blank that follows it in the list.
            ruta = RutaCreada.trimmed();
            if (ruta.isEmpty()) {
                I::Mensaje(QStringLiteral("No se seleccionó ninguna ruta"));
                return;
            }
        }
        if (!CrearRecorrido(ruta))
            return;
        recorrido = RecorridoCreado.trimmed();
    } else {
        I::Mensaje(QStringLiteral("No hay ninguna ruta ni recorrido que cumplan con lo pedido"));
        RutaCreada.clear();
        Ventana* v = I::Abrir("frmRutasABM", this, [&](Ventana& s) {
            s.Fijar("Empresa", Empresa).Fijar("TipoOperacion", 0).Fijar("ServiciosEventual", true);
        });
        if (v)
            v->Descargar();
        ruta = RutaCreada.trimmed();
        if (ruta.isEmpty()) {
            I::Mensaje(QStringLiteral("No se creo ninguna ruta"));
            return;
        }
        I::Mensaje(QStringLiteral("Ruta Creada: ") + ruta);
        if (!CrearRecorrido(ruta))
            return;
        recorrido = RecorridoCreado.trimmed();
    }
    if (ruta.isEmpty() || recorrido.isEmpty())
        return;
    if (rango)
        GenerarRango(ruta, recorrido);
    else
        GenerarUno(ruta, recorrido);
}

bool frmServiciosEventual::CrearRecorrido(const QString& ruta)
{
    namespace I = frmServiciosEventualInterno;
    I::Mensaje(QStringLiteral("Creacion de recorrido"));
    RecorridoCreado.clear();
    Ventana* v = I::Abrir("frmRecorridosABM", this, [&](Ventana& s) {
        s.Fijar("Empresa", Empresa)
            .Fijar("CodigoRuta", ruta)
            .Fijar("ServiciosEventual", true)
            .Fijar("PermiteTramosNegativos", PermiteTramosNegativos);
    });
    if (v)
        v->Descargar();
    if (RecorridoCreado.trimmed().isEmpty()) {
        I::Mensaje(QStringLiteral("No se creo ningún recorrido"));
        return false;
    }
    I::Mensaje(QStringLiteral("Recorrido Creado: ") + RecorridoCreado.trimmed());
    RutaCreada = ruta;
    AplicarHorario();
    return true;
}

QString frmServiciosEventual::ElegirClase()
{
    if (!PermisoModificarClase)
        return ServicioClaseOriginal;
    Ventana* v = RegistroVentanas::Instancia("frmServicioClase");
    if (!v)
        return ServicioClaseOriginal;
    v->Fijar("Empresa", Empresa).Fijar("ServicioClaseOriginal", ServicioClaseOriginal).Fijar("TipoOperacion", "EV")
        .Fijar("PermisoModificarClase", PermisoModificarClase);
    if (v->Design())
        Plataforma::MostrarModal(v);
    const QString clase = v->Leer("ServicioClase").toString();
    v->Descargar();
    return clase;
}

void frmServiciosEventual::GenerarUno(const QString& ruta, const QString& recorrido)
{
    namespace I = frmServiciosEventualInterno;
    const QDateTime salida = SalidaNueva();
    if (Plataforma::MsgBox(QStringLiteral("Se generará un servicio con fecha ") + salida.toString(I::kFechaHora)
                               + QStringLiteral(", ruta ") + ruta + QStringLiteral(" y recorrido ") + recorrido
                               + QStringLiteral(". ¿Desea continuar?"),
                           vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"))
        != vb::vbYes)
        return;
    lblRutaN->setText(ruta);
    lblRecorridoN->setText(recorrido);
    const QString clase = ElegirClase();
    ClsAplicacion* app = Aplicacion();
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(
        *app, Llamada(QStringLiteral("Servicios_Eventual_Generar11"))
                  .Texto(Empresa).Texto(Servicio).FechaHora(Fecha).FechaHora(salida).Texto(recorrido).Texto(ruta)
                  .Texto(app->Usuario).Texto(clase));
    if (!r.Aceptada()) {
        r.Informar(QStringLiteral("No se pudo generar el servicio eventual"));
        // Too long since it began: the server takes none of it, so nothing is left to ask about.
        if (r.Codigo() == 6)
            CerrarGuardado();
        return;
    }
    const QString codigo = app->Campo(QStringLiteral("ParametroSalida")).trimmed();
    const bool reintegros = app->Campo(QStringLiteral("HayReintegros")).trimmed() == QLatin1String("1");
    const int id = app->Campo(QStringLiteral("ServicioIdN")).toInt();
    QString texto = QStringLiteral("El servicio se generó con el codigo: ") + codigo;
    if (reintegros)
        texto += QStringLiteral("\n\nATENCION: Hay reintegros asignados a este servicio");
    I::Mensaje(texto);
    lblServicioN->setText(codigo);
    EstadoTerminado();
    if (Ventana* horas = RegistroVentanas::Instancia("frmServiciosHorasKmPactadosSeleccionar")) {
        if (!QMetaObject::invokeMethod(horas, "ObtenerHorasKmPactados", Q_ARG(int, id), Q_ARG(int, -1), Q_ARG(bool, false))) {
            horas->Fijar("ServicioId1", id).Fijar("ServicioId2", -1).Fijar("DosServicios", false);
            if (horas->Design())
                Plataforma::MostrarModal(horas);
        }
        horas->Descargar();
    }
}

void frmServiciosEventual::GenerarRango(const QString& ruta, const QString& recorrido)
{
    namespace I = frmServiciosEventualInterno;
    ClsAplicacion* app = Aplicacion();
    auto* conf = Ventana::Instancia<frmServiciosEventualRangoConf>();
    conf->Ruta = ruta;
    conf->Recorrido = recorrido;
    conf->Empresa = Empresa;
    conf->Servicio = Servicio;
    conf->Fecha = Fecha;
    conf->FechaDesde = Fecha;
    conf->FechaHasta = QDateTime(fpFechaHasta->Fecha(), QTime(23, 59));
    conf->ParadasQuitadas = ParadasQuitadas;
    Plataforma::MostrarModal(conf);
    update();
    const QString conexion = conf->Conexion.trimmed();
    if (!conf->Cancelado) {
        if (conexion.isEmpty())
            I::Mensaje(QStringLiteral("No se pudo verificar el rango de fechas: no se generó ningún servicio"));
        else if (conf->CantidadAGenerar <= 0)
            I::Mensaje(QStringLiteral("No hay ninguna fecha para generar"));
        else {
            const QString clase = ElegirClase();
            lblGenerarRangos->show();
            LoteLlamadas lote = conf->StringRangosGenerar;
            lote << Llamada(QStringLiteral("Servicios_Eventual_RangosGenerar6"))
                        .Texto(Empresa).Texto(Servicio).FechaHora(Fecha)
                        .Texto(SalidaNueva().toString(QStringLiteral("HH:mm"))).Texto(recorrido).Texto(ruta)
                        .Texto(app->Usuario).Texto(clase).Texto(conexion);
            const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*app, lote);
            if (r.Informar(QStringLiteral("No se pudieron generar los servicios eventuales"))) {
                lblRutaN->setText(ruta);
                lblRecorridoN->setText(recorrido);
                const QString codigo = app->Campo(QStringLiteral("CodigoServicio")).trimmed();
                I::Mensaje(QStringLiteral("Los servicios se generaron con el código: ") + codigo);
                lblServicioN->setText(codigo);
                EstadoTerminado();
            }
            lblGenerarRangos->hide();
        }
    }
    // The range work is closed whenever the check gave a key, cancelled or not.
    if (!conexion.isEmpty())
        app->EjecutarSQL(Llamada(QStringLiteral("Servicios_Eventual_RangosActivar"))
                             .Texto(Empresa).Texto(Servicio).FechaHora(Fecha).Texto(app->Usuario).Texto(conexion));
    conf->Descargar();
}

void frmServiciosEventual::EstadoTerminado()
{
    m_creado = true;
    cmdAceptar->hide();
    cmdCancelar->hide();
    cmdVolver->show();
    fraRecorrido->setEnabled(false);
    fraParadas->setEnabled(false);
    CambiosGuardados();
}

void frmServiciosEventual::cmdCancelar_Click()
{
    if (!PuedeSalir())
        return;
    Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("Servicios_Eventual_RutaTmp_Del")));
    FijarExitoTablero(false);
    m_creado = false;
    Descargar();
}

void frmServiciosEventual::cmdVolver_Click()
{
    FijarExitoTablero(true);
    m_creado = false;
    Descargar();
}

ZOLM_VENTANA(frmServiciosEventual)

#include "moc_frmServiciosEventual.cpp"
