#pragma once
// The planning windows on a fresh embedded database: the application object
// with the demo supervisor's session, the planning board's rights, and a
// driver that logs every text the client runs and may rewrite one before the
// server sees it (to answer a call as a test needs).

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "BaseDePrueba.h"
#include "IngresoDePrueba.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "app/ClsAplicacion.h"
#include "db/Odbc.h"
#include "platform/Cp1252.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "server/engine/Llamadas.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

class OdbcRegistrado : public Db::Odbc {
public:
    explicit OdbcRegistrado(Db::Odbc& real) : m(real) {}

    QStringList Textos;                              // every text run, in order
    std::function<QString(const QString&)> Reescribir;  // what the server gets instead

    short AllocEnv(Db::Handle* h) override { return m.AllocEnv(h); }
    short AllocConnect(Db::Handle e, Db::Handle* h) override { return m.AllocConnect(e, h); }
    short DriverConnect(Db::Handle h, std::uintptr_t w, const char* in, short inLen, char* out, short outMax,
                        short* outLen, unsigned short c) override
    {
        return m.DriverConnect(h, w, in, inLen, out, outMax, outLen, c);
    }
    short AllocStmt(Db::Handle c, Db::Handle* h) override { return m.AllocStmt(c, h); }
    short SetConnectOption(Db::Handle h, unsigned short o, std::uint64_t v) override { return m.SetConnectOption(h, o, v); }
    short FreeStmt(Db::Handle h, unsigned short o) override { return m.FreeStmt(h, o); }
    short Disconnect(Db::Handle h) override { return m.Disconnect(h); }
    short FreeConnect(Db::Handle h) override { return m.FreeConnect(h); }
    short FreeEnv(Db::Handle h) override { return m.FreeEnv(h); }
    short BindParameter(Db::Handle h, unsigned short n, short io, short ct, short st, Db::ULen cs, short sc, void* v,
                        Db::Len bl, Db::Len* ind) override
    {
        return m.BindParameter(h, n, io, ct, st, cs, sc, v, bl, ind);
    }
    short ExecDirect(Db::Handle h, const char* texto, Db::Len largo) override
    {
        QString t = Plataforma::DeCp1252(texto, largo == Db::SQL_NTS ? qsizetype(qstrlen(texto)) : qsizetype(largo));
        Textos << t;
        if (Reescribir)
            t = Reescribir(t);
        const QByteArray bytes = Plataforma::ACp1252(t);
        return m.ExecDirect(h, bytes.constData(), Db::SQL_NTS);
    }
    short NumResultCols(Db::Handle h, short* c) override { return m.NumResultCols(h, c); }
    short DescribeCol(Db::Handle h, unsigned short c, char* n, short nm, short* nl, short* t, Db::ULen* s, short* d,
                      short* nu) override
    {
        return m.DescribeCol(h, c, n, nm, nl, t, s, d, nu);
    }
    short ColAttributes(Db::Handle h, unsigned short c, unsigned short f, void* t, short tm, short* tl, Db::Len* n) override
    {
        return m.ColAttributes(h, c, f, t, tm, tl, n);
    }
    short Fetch(Db::Handle h) override { return m.Fetch(h); }
    short GetData(Db::Handle h, unsigned short c, short t, void* v, Db::Len bl, Db::Len* ind) override
    {
        return m.GetData(h, c, t, v, bl, ind);
    }
    short MoreResults(Db::Handle h) override { return m.MoreResults(h); }
    short Error(Db::Handle e, Db::Handle c, Db::Handle s, char* es, std::int32_t* n, char* msg, short mm, short* ml) override
    {
        return m.Error(e, c, s, es, n, msg, mm, ml);
    }

private:
    Db::Odbc& m;
};

// One call of a text as the server parses it: its procedure and its arguments as texts.
struct LlamadaVista {
    QString procedimiento;
    QStringList argumentos;
};

inline QList<LlamadaVista> LlamadasDe(const QString& texto)
{
    QList<LlamadaVista> llamadas;
    const Servidor::Analisis a = Servidor::AnalizarTexto(texto);
    for (const Servidor::Orden& o : a.ordenes)
        if (const auto* l = std::get_if<Servidor::Llamada>(&o)) {
            LlamadaVista v{l->procedimiento, {}};
            for (const auto& arg : l->argumentos)
                v.argumentos << (arg ? arg->ATexto() : QString());
            llamadas << v;
        }
    return llamadas;
}

// The rights of the planning board, by name.
inline const QStringList& DerechosPlanificacion()
{
    static const QStringList derechos = {
        "Pre-Vinculación de Modelos", "Modificar Clase del Servicio", "Asignar Viandas", "Modelos Asignar Vuelta",
        "Preasignar Personal Modelo", "Grupo Modelos", "Poner en Venta", "DesStockear Butacas",
        "Inhabilitar Paradas de Modelos", "Stockear Butacas", "Tope de Reserva", "Modificar Recorrido del Servicio",
        "Asignar Agencias de Trafico", "Tipos de Tarifas", "Hoja de Ruta"};
    return derechos;
}

struct PlanificacionDePrueba {
    ServidorPrueba servidor;
    OdbcRegistrado odbc{servidor.Odbc()};
    ClsAplicacion app{odbc};
    ClsSeguridad seguridad;

    explicit PlanificacionDePrueba(const QStringList& derechos = DerechosPlanificacion())
    {
        QString texto;
        app.Connect(0, texto);
        app.Empresa = QStringLiteral("ZOL");
        app.Usuario = QStringLiteral("SUPERV");
        app.Legajo = QStringLiteral("1001");
        app.Agencia = QStringLiteral("RET001");
        NEEDED1::Aplicacion = &app;
        // The connection logged in as the session's user, as the program logs in.
        IngresoDePrueba::IniciarSesion(app, servidor, app.Usuario);
        ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
        seguridad.ListaSubSistemas = {{3, 0, QStringLiteral("Planificacion")}};
        for (int i = 0; i < DerechosPlanificacion().size(); ++i) {
            seguridad.ListaAcciones << ClsRama{0, 100 + i, DerechosPlanificacion()[i]};
            if (derechos.contains(DerechosPlanificacion()[i]))
                seguridad.PermisosUsuario << ClsRama{3, 100 + i, QString()};
        }
        NEEDED1::Seguridad = &seguridad;
        odbc.Textos.clear();
    }
    ~PlanificacionDePrueba()
    {
        NEEDED1::Aplicacion = nullptr;
        NEEDED1::Seguridad = nullptr;
    }
    PlanificacionDePrueba(const PlanificacionDePrueba&) = delete;
    PlanificacionDePrueba& operator=(const PlanificacionDePrueba&) = delete;

    void Sql(const QString& sql) { QCOMPARE(servidor.EjecutarSql(sql), QString()); }
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }

    // The calls of the texts run since the last look, in order.
    QList<LlamadaVista> Llamadas(const QString& procedimiento = QString())
    {
        QList<LlamadaVista> todas;
        for (const QString& t : odbc.Textos)
            for (const LlamadaVista& l : LlamadasDe(t))
                if (procedimiento.isEmpty() || l.procedimiento.compare(procedimiento, Qt::CaseInsensitive) == 0)
                    todas << l;
        return todas;
    }
};

// A grid cell by its header.
inline QString Celda(const vaSpread* g, const QString& columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, columna, fila).value_or(QString());
}

// The grid row of a model code, 0 when the grid lacks it.
inline int FilaDe(const vaSpread* g, const QString& codigo)
{
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (Celda(g, QStringLiteral("Codigo"), f) == codigo)
            return f;
    return 0;
}

// Leaves a field for another one of its window, as a user does.
inline void Salir(QWidget* de, QWidget* a)
{
    QWidget* ventana = de->window();
    if (!ventana->isVisible())
        ventana->show();
    QApplication::setActiveWindow(ventana);
    de->setFocus();
    QApplication::processEvents();
    a->setFocus();
    QApplication::processEvents();
}

// The fields of a new model of ZOL that pass every check: code, 21:00, journey
// 101, seat map 02 with quality SC, national, carried by ZOL, running Mondays.
#include "planning/model_editor/frmModelosABM4.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"

inline void CompletarNuevo(frmModelosABM4* e, const QString& codigo)
{
    e->txtCodigo->setText(codigo);
    e->fpHora->SetValue(QStringLiteral("21:00"));
    e->cmbRecorrido->setEditText(QStringLiteral("101"));
    e->cmbPlanoMicro->setEditText(QStringLiteral("02"));
    e->cmbCalidad->setEditText(QStringLiteral("SC"));
    e->cmbServicioTipo->setEditText(QStringLiteral("N"));
    e->cmbEmpresaTransportista->setEditText(QStringLiteral("ZOL"));
    e->Calendario.chkDias[2]->setChecked(true);
}

// A tab of a tab widget clicked on its bar.
inline bool Pestana(QTabWidget* pestanas, int indice)
{
    QTabBar* barra = pestanas->tabBar();
    return Usuario::Clic(barra, barra->tabRect(indice).center()) && pestanas->currentIndex() == indice;
}

// A combo's item chosen by its code (the item whose text starts with the
// code and a blank), typed over the combo's text; then Tab.
inline bool ElegirCodigo(QComboBox* combo, const QString& codigo)
{
    const int i = combo->findText(codigo + QLatin1Char(' '), Qt::MatchStartsWith);
    if (i < 0) {
        qWarning("%s no tiene un item de código %s", qPrintable(combo->objectName()), qPrintable(codigo));
        return false;
    }
    return Usuario::Elegir(combo, combo->itemText(i)) && Usuario::Tab();
}

// A field's text replaced as the planner does, then Tab.
inline bool Tipear(QWidget* campo, const QString& texto) { return Usuario::EscribirSobre(campo, texto) && Usuario::Tab(); }

// The fields of CompletarNuevo typed and chosen as the planner does, in the shown editor.
inline bool TeclearNuevo(frmModelosABM4* e, const QString& codigo)
{
    return Usuario::Mostrar(e) && Pestana(e->tabModelos, 0) && Tipear(e->txtCodigo, codigo) && Tipear(e->fpHora, QStringLiteral("21:00"))
        && ElegirCodigo(e->cmbRecorrido, QStringLiteral("101")) && ElegirCodigo(e->cmbPlanoMicro, QStringLiteral("02"))
        && ElegirCodigo(e->cmbCalidad, QStringLiteral("SC")) && ElegirCodigo(e->cmbServicioTipo, QStringLiteral("N"))
        && ElegirCodigo(e->cmbEmpresaTransportista, QStringLiteral("ZOL")) && Pestana(e->tabModelos, 1)
        && Usuario::Pulsar(e->Calendario.chkDias[2]) && Pestana(e->tabModelos, 0);
}

// The editor a modal script was handed.
inline frmModelosABM4* Editor(QWidget* w) { return qobject_cast<frmModelosABM4*>(w); }

// The editor opened by hand as the board opens it: a new model of a company,
// or a saved one with what its row would say.
inline std::unique_ptr<frmModelosABM4> AbrirEditor(PlanificacionDePrueba& p, const QString& empresa,
                                                   const QString& codigo = QString(), bool derechos = true)
{
    auto e = std::make_unique<frmModelosABM4>();
    e->Empresa = empresa;
    e->PermisoModificarRecorrido = derechos;
    e->PermisoModificarClase = derechos;
    e->PermisoStock = e->PermisoDesStock = derechos;
    e->PermisoAsignarVuelta = e->PermisoPersonalPreasignado = derechos;
    if (!codigo.isEmpty()) {
        const QString donde = QStringLiteral(" FROM Modelos WHERE Empresa = '%1' AND Modelo = '%2'").arg(empresa, codigo);
        e->Titulo = QStringLiteral("Modificación de Modelo");
        e->Codigo = codigo;
        e->TipoOperacion = 1;
        e->TieneServicio = p.Valor(QStringLiteral("SELECT count(*) FROM Servicios WHERE Empresa = '%1' AND Servicio = '%2'")
                                       .arg(empresa, codigo))
                               .toInt() > 0;
        e->Ida = p.Valor(QStringLiteral("SELECT Ida") + donde) == QLatin1String("1");
        const QString vuelta = p.Valor(QStringLiteral("SELECT coalesce(Vuelta, '')") + donde);
        e->SetVueltaCodigo(vuelta);
        e->VueltaHora = p.Valor(QStringLiteral("SELECT coalesce((SELECT Hora FROM Modelos WHERE Empresa = '%1' AND Modelo = '%2'), '')")
                                    .arg(empresa, vuelta));
        e->ModeloId = p.Valor(QStringLiteral("SELECT ModeloId") + donde).toInt();
        e->UsaNroOrdenAutomatico = empresa == QLatin1String("ZOL");
        e->PermisoTopeReservas = e->PermisoInhabilitarParadas = e->PermisoAgenciasTrafico = derechos;
        e->PermisoPreVincularModelo = e->PermisoItemVianda = derechos;
    }
    e->Design();
    return e;
}

// Shows a window and makes it the active one, so focus moves as a user's do.
inline void Activar(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}
