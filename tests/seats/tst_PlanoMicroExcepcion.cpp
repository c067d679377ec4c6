// The exception seat map of a demo service on a bus of another seat map:
// the three maps, painting by drag, by block and on every seat, the check of
// seats left without class, the rows written (a failed row and its retry),
// and the single class of a company without seat classes.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "BaseDePrueba.h"
#include "OdbcGrabador.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Arrastre.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "seats/exceptions/frmPlanoMicroExcepcion2.h"
#include "ui/ColorWindows.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

namespace {
namespace tst_PlanoMicroExcepcionInterno {

// The application object on a fresh demo database through a driver that
// keeps what the client sends.
struct Excepcion {
    ServidorPrueba servidor;
    OdbcGrabador odbc{servidor.Archivo()};
    ClsAplicacion app{odbc};
    std::unique_ptr<frmPlanoMicroExcepcion2> w;
    QString servicio, fecha, chasis;

    Excepcion()
    {
        QString texto;
        app.Connect(0, texto);
        app.Usuario = QStringLiteral("SUPERV");
        NEEDED1::Aplicacion = &app;
        ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
        // A 44-seat single-deck service and a two-deck bus of 60 seats.
        const QString donde = " FROM Servicios WHERE Empresa = 'ZOL' AND Distribucion = 2 AND Estado = 'AC' ORDER BY Fecha LIMIT 1";
        servicio = servidor.ConsultarSql("SELECT Servicio" + donde);
        fecha = servidor.ConsultarSql("SELECT strftime('%m/%d/%Y %H:%M', Fecha)" + donde);
        chasis = servidor.ConsultarSql("SELECT Chasis FROM Internos WHERE Empresa = 'ZOL' AND Distribucion = 1 ORDER BY Interno LIMIT 1");
    }
    ~Excepcion() { NEEDED1::Aplicacion = nullptr; }
    Excepcion(const Excepcion&) = delete;
    Excepcion& operator=(const Excepcion&) = delete;

    void Sql(const QString& sql) { QCOMPARE(servidor.EjecutarSql(sql), QString()); }
    frmPlanoMicroExcepcion2& Abrir()
    {
        app.EjecutarSQL(Llamada(QStringLiteral("Distribuciones_Excepciones_Tmp_Del")));
        w = std::make_unique<frmPlanoMicroExcepcion2>();
        w->EmpresaServicio = QStringLiteral("ZOL");
        w->Servicio = servicio;
        w->FechaServicio = fecha;
        w->EmpresaMicro = QStringLiteral("ZOL");
        w->Chasis = chasis;
        odbc.Textos.clear();
        w->Cargar();
        return *w;
    }
    // The session's kept classes, "seat class" by seat.
    QStringList Guardadas()
    {
        QStringList r;
        if (!app.ConsultarSQL(Llamada(QStringLiteral("Prueba_ExcepcionesTmp"))))
            return r;
        for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext())
            r << app.Campo(QStringLiteral("Butaca")).trimmed() + u' ' + app.Campo(QStringLiteral("Calidad")).trimmed();
        return r;
    }
};

struct Celda {
    int col = 0, fila = 0;
};

bool EsButaca(const vaSpread* g, int col, int fila)
{
    return g->Efectivo(col, fila).fondo.rgb() == QColor(224, 224, 224).rgb() && !g->GetText(col, fila).trimmed().isEmpty();
}

// The seats of a deck in the order the refusal lists them: column by column.
QList<Celda> Butacas(const vaSpread* g)
{
    QList<Celda> r;
    for (int c = 1; c <= g->MaxCols(); ++c)
        for (int f = 1; f <= g->MaxRows(); ++f)
            if (EsButaca(g, c, f))
                r << Celda{c, f};
    return r;
}

Celda Elemento(const vaSpread* g)
{
    for (int f = 1; f <= g->MaxRows(); ++f)
        for (int c = 1; c <= g->MaxCols(); ++c)
            if (g->Efectivo(c, f).fondo.rgb() == QColor(255, 0, 0).rgb() && !g->GetText(c, f).trimmed().isEmpty())
                return {c, f};
    return {};
}

int FilaDeCalidad(const frmPlanoMicroExcepcion2& w, const QString& codigo)
{
    for (int f = 1; f <= w.grdCalidades->MaxRows(); ++f)
        if (w.grdCalidades->GetText(2, f).trimmed() == codigo)
            return f;
    return 0;
}

QColor Tinta(const vaSpread* g, const Celda& c) { return g->Efectivo(c.col, c.fila).tinta; }

// A class dragged from the class grid onto a cell of a deck.
void Arrastrar(frmPlanoMicroExcepcion2& w, const QString& codigo, vaSpread* piso, const Celda& c)
{
    w.grdCalidades_MouseDown(FilaDeCalidad(w, codigo));
    w.SoltarCalidad(piso, w.grdCalidades, c.col, c.fila);
}

// The class row clicked and every seat of both decks painted with it ("Yes" to the question).
void PintarTodas(frmPlanoMicroExcepcion2& w, const QString& codigo)
{
    QVERIFY(Usuario::Mostrar(&w));
    QVERIFY(Usuario::ClicCelda(w.grdCalidades, 2, FilaDeCalidad(w, codigo)));
    Plataforma::GanchoMensajes::Responder(vb::vbYes);
    QVERIFY(Usuario::Pulsar(w.cmdAplicarTodo));
}

} // namespace tst_PlanoMicroExcepcionInterno
} // namespace

class PruebaPlanoMicroExcepcion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A drag of a class a test left under way goes with its window.
    void cleanup() { Plataforma::Arrastre::Cancelar(); }

    // The service's one-deck map, the bus's two decks and the exception map
    // on the bus's cells; every class of the company to apply.
    void tresPlanos()
    {
        namespace I = tst_PlanoMicroExcepcionInterno;
        I::Excepcion e;
        QVERIFY(!e.servicio.isEmpty() && !e.chasis.isEmpty());
        frmPlanoMicroExcepcion2& w = e.Abrir();
        QCOMPARE(w.windowTitle(), QString("Plano Micro Excepción"));
        const QList<LlamadaVista> diseno = e.odbc.Llamadas("frmPlanoMicroExcepcion_Design");
        QCOMPARE(diseno.size(), 1);
        QCOMPARE(diseno[0].argumentos, (QStringList{"ZOL", e.servicio, e.fecha, "ZOL", e.chasis}));
        QCOMPARE(w.lblServicioPlantaAlta->text(), QString("Plano planta única"));
        QVERIFY(w.grdServicioPlantaBaja->isHidden());
        QCOMPARE(w.lblMicroPlantaAlta->text(), QString("Plano planta Alta"));
        QCOMPARE(w.lblNuevoPlantaBaja->text(), QString("Plano planta Baja"));
        QVERIFY(!w.grdNuevoPlantaBaja->isHidden());
        // No seat of a map is dropped: every numbered cell reaches its grid.
        QCOMPARE(I::Butacas(w.grdServicioPlantaAlta).size(), 44);
        QCOMPARE(I::Butacas(w.grdNuevoPlantaAlta).size() + I::Butacas(w.grdNuevoPlantaBaja).size(), 60);
        QCOMPARE(w.grdCalidades->MaxRows(), e.servidor.ConsultarSql("SELECT count(*) FROM Calidades").toInt());
        QVERIFY(!w.MonoCalidad());
        QVERIFY(w.CalCod->isHidden() && w.lblCalidad->isHidden());
        QCOMPARE(w.ClaseServicio(), 0);
        // The bus's exception cells start with the class the service gives the seat of that number.
        const QString calidad = e.servidor.ConsultarSql(
            "SELECT coalesce(k.Calidad, b.Calidad) FROM DistribucionesButacas b JOIN Servicios s ON s.Empresa = b.Empresa"
            " AND s.Distribucion = b.Distribucion LEFT JOIN ServiciosButacasCalidades k ON k.ServicioId = s.ServicioId"
            " AND k.Butaca = 1 WHERE s.Empresa = 'ZOL' AND s.Servicio = '" + e.servicio + "' AND strftime('%m/%d/%Y %H:%M', s.Fecha) = '"
            + e.fecha + "' AND trim(b.Texto) = '1'");
        for (const I::Celda& c : I::Butacas(w.grdNuevoPlantaAlta))
            if (w.grdNuevoPlantaAlta->GetText(c.col, c.fila).trimmed() == "1")
                QCOMPARE(w.CalidadDeCelda(w.grdNuevoPlantaAlta, c.fila, c.col), calidad.trimmed());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
    }

    // A class pressed (its drag begins) in a window that closes before the
    // drag ends: the next window takes its first click.
    void unArrastreDeUnaVentanaCerradaNoTomaElClicSiguiente()
    {
        namespace I = tst_PlanoMicroExcepcionInterno;
        I::Excepcion e;
        {
            frmPlanoMicroExcepcion2& w = e.Abrir();
            QVERIFY(Usuario::Mostrar(&w));
            w.grdCalidades_MouseDown(I::FilaDeCalidad(w, "CAM"));   // the press's handler: the drag begins without its release
            QVERIFY(Plataforma::Arrastre::EnCurso());
            e.w.reset();
        }
        Plataforma::Arrastre::Cancelar();
        QPushButton otro(QStringLiteral("&Otro"));
        int clics = 0;
        QObject::connect(&otro, &QPushButton::clicked, [&clics] { ++clics; });
        QVERIFY(Usuario::Mostrar(&otro));
        QVERIFY(Usuario::Pulsar(&otro));
        QCOMPARE(clics, 1);
        QVERIFY(!Plataforma::Arrastre::EnCurso());
    }

    // A class dragged onto a seat paints it and keeps its code; onto a
    // fixture it paints nothing but counts as applied; a press off the
    // classes starts no drag; a drag from elsewhere is ignored.
    void arrastrarUnaCalidad()
    {
        namespace I = tst_PlanoMicroExcepcionInterno;
        I::Excepcion e;
        frmPlanoMicroExcepcion2& w = e.Abrir();
        vaSpread* alta = w.grdNuevoPlantaAlta;
        const I::Celda butaca = I::Butacas(alta).at(0);
        w.SoltarCalidad(alta, w.grdServicioCalidades, butaca.col, butaca.fila);
        QVERIFY(!w.CalidadesAplicadas);
        w.grdCalidades_MouseDown(0);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Debe seleccionar una Calidad"});
        I::Arrastrar(w, "EJE", alta, butaca);
        QVERIFY(w.CalidadesAplicadas);
        QCOMPARE(ColorAWindows(I::Tinta(alta, butaca)), e.servidor.ConsultarSql("SELECT Color FROM Calidades WHERE Calidad = 'EJE'").toInt());
        QCOMPARE(w.CalidadDeCelda(alta, butaca.fila, butaca.col), QString("EJE"));
        const I::Celda elemento = I::Elemento(w.grdNuevoPlantaBaja).col ? I::Elemento(w.grdNuevoPlantaBaja) : I::Elemento(alta);
        vaSpread* pisoElemento = I::Elemento(w.grdNuevoPlantaBaja).col ? w.grdNuevoPlantaBaja : alta;
        QVERIFY(elemento.col > 0);
        const QColor antes = I::Tinta(pisoElemento, elemento);
        I::Arrastrar(w, "SUI", pisoElemento, elemento);
        QCOMPARE(I::Tinta(pisoElemento, elemento), antes);
        QVERIFY(!w.ModoAplicar);
    }

    // Two classes of one colour: the seat keeps the class it was given, and
    // is written with it.
    void calidadesDelMismoColor()
    {
        namespace I = tst_PlanoMicroExcepcionInterno;
        I::Excepcion e;
        e.Sql("UPDATE Calidades SET Color = (SELECT Color FROM Calidades WHERE Calidad = 'CAM') WHERE Calidad = 'SUI'");
        frmPlanoMicroExcepcion2& w = e.Abrir();
        I::PintarTodas(w, "CAM");
        const I::Celda butaca = I::Butacas(w.grdNuevoPlantaAlta).at(0);
        I::Arrastrar(w, "SUI", w.grdNuevoPlantaAlta, butaca);
        w.cmdAceptar->click();
        QVERIFY(w.GetExito());
        const QString numero = w.grdNuevoPlantaAlta->GetText(butaca.col, butaca.fila).trimmed();
        const QStringList guardadas = e.Guardadas();
        QCOMPARE(guardadas.size(), 60);
        QVERIFY(guardadas.contains(numero + " SUI"));
        QCOMPARE(guardadas.filter(" SUI").size(), 1);
    }

    // In apply mode the selected block takes the active class after a Yes;
    // a No leaves every seat as it was. Either way the mode ends.
    void aplicarAlBloque_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("si") << int(vb::vbYes);
        QTest::newRow("no") << int(vb::vbNo);
    }
    void aplicarAlBloque()
    {
        namespace I = tst_PlanoMicroExcepcionInterno;
        QFETCH(int, respuesta);
        I::Excepcion e;
        frmPlanoMicroExcepcion2& w = e.Abrir();
        vaSpread* alta = w.grdNuevoPlantaAlta;
        w.cmdAplicarCalidad->click();
        QVERIFY(w.ModoAplicar);
        QCOMPARE(w.cmdAplicarCalidad->text(), QString("A&plicando Calidad "));
        QVERIFY(!w.cmdAplicarTodo->isEnabled());
        const QList<I::Celda> butacas = I::Butacas(alta);
        const I::Celda a = butacas.at(0), b = butacas.at(5);
        alta->SetSelection(std::min(a.col, b.col), std::min(a.fila, b.fila), std::max(a.col, b.col), std::max(a.fila, b.fila));
        QHash<int, QString> antes;
        for (int i = 0; i < butacas.size(); ++i)
            antes[i] = w.CalidadDeCelda(alta, butacas[i].fila, butacas[i].col);
        w.grdCalidades->SetActiveCell(2, I::FilaDeCalidad(w, "CCO"));
        Plataforma::GanchoMensajes::Responder(respuesta);
        w.cmdAplicarCalidad->click();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"¿Desea aplicar la calidad: 'Cama Confort' a las butacas seleccionadas? "});
        QVERIFY(!w.ModoAplicar);
        QCOMPARE(w.cmdAplicarCalidad->text(), QString("A&plicar Calidad "));
        QVERIFY(w.cmdAplicarTodo->isEnabled());
        int pintadas = 0;
        for (int i = 0; i < butacas.size(); ++i) {
            const QString ahora = w.CalidadDeCelda(alta, butacas[i].fila, butacas[i].col);
            const bool dentro = butacas[i].col >= std::min(a.col, b.col) && butacas[i].col <= std::max(a.col, b.col)
                                && butacas[i].fila >= std::min(a.fila, b.fila) && butacas[i].fila <= std::max(a.fila, b.fila);
            if (dentro && respuesta == vb::vbYes) {
                QCOMPARE(ahora, QString("CCO"));
                ++pintadas;
            } else {
                QCOMPARE(ahora, antes[i]);
            }
        }
        QCOMPARE(pintadas > 1, respuesta == vb::vbYes);
        QCOMPARE(w.CalidadesAplicadas, respuesta == vb::vbYes);
        // The lower deck had no block: nothing of it changed.
        for (const I::Celda& c : I::Butacas(w.grdNuevoPlantaBaja))
            QVERIFY(w.CalidadDeCelda(w.grdNuevoPlantaBaja, c.fila, c.col) != "CCO");
    }

    // "Aceptar" before any apply is refused; seats left without class are
    // listed column by column, the upper deck first, and nothing is written.
    void butacasSinCalidad()
    {
        namespace I = tst_PlanoMicroExcepcionInterno;
        I::Excepcion e;
        frmPlanoMicroExcepcion2& w = e.Abrir();
        w.cmdAceptar->click();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Debe asignar calidad a las butacas"});
        I::PintarTodas(w, "SEM");
        (void)Pruebas::TomarTextosMostrados();
        // "Común" has no colour: the seats it is given have no class.
        const QList<I::Celda> alta = I::Butacas(w.grdNuevoPlantaAlta), baja = I::Butacas(w.grdNuevoPlantaBaja);
        const I::Celda primera = alta.at(3), segunda = alta.at(0), tercera = baja.at(1);
        I::Arrastrar(w, "COM", w.grdNuevoPlantaBaja, tercera);
        I::Arrastrar(w, "COM", w.grdNuevoPlantaAlta, primera);
        I::Arrastrar(w, "COM", w.grdNuevoPlantaAlta, segunda);
        e.odbc.Textos.clear();
        w.cmdAceptar->click();
        const auto n = [](const vaSpread* g, const I::Celda& c) { return g->GetText(c.col, c.fila).trimmed(); };
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 QStringList{"Las butacas " + n(w.grdNuevoPlantaAlta, segunda) + ", " + n(w.grdNuevoPlantaAlta, primera) + ", "
                             + n(w.grdNuevoPlantaBaja, tercera) + " no tienen asignadas ninguna calidad.\r\nSe cancela la operación."});
        QVERIFY(!w.GetExito());
        QVERIFY(e.odbc.Llamadas("Distribuciones_Excepciones_Butacas_tmp_Alta").isEmpty());
        QVERIFY(e.Guardadas().isEmpty());
    }

    // Every cell written row by row, the upper deck ("A") first, fixtures
    // with "255" and no class; a failed row stops the save and keeps the
    // window; the retry clears what the failed one wrote and writes all.
    void filaFallidaYReintento()
    {
        namespace I = tst_PlanoMicroExcepcionInterno;
        I::Excepcion e;
        frmPlanoMicroExcepcion2& w = e.Abrir();
        I::PintarTodas(w, "CAM");
        e.odbc.Textos.clear();
        (void)Pruebas::TomarTextosMostrados();
        {
            RechazoServidor r("Distribuciones_Excepciones_Butacas_tmp_Alta", "fila rechazada", RechazoServidor::Forma::Error);
            r.DesdeLaLlamada(5);
            QVERIFY(Usuario::Mostrar(&w));
            int clics = 0;
            const QMetaObject::Connection contar =
                QObject::connect(w.cmdAceptar, &QPushButton::clicked, [&clics] { ++clics; });
            QVERIFY(Usuario::Pulsar(w.cmdAceptar));
            QObject::disconnect(contar);
            QCOMPARE(clics, 1);
        }
        QCOMPARE(Pruebas::TomarTextosMostrados(),
                 (QStringList{"fila rechazada",
                              "Ha ocurrido un error durante el alta de distribución.\r\nPor favor, vuelva a intentar la grabación"}));
        QVERIFY(w.isVisible());
        QVERIFY(!w.GetExito());
        QCOMPARE(e.odbc.Llamadas("Distribuciones_Excepciones_Butacas_tmp_Alta").size(), 5);
        // The four rows before it stay: the seats among them are kept.
        int asientos = 0;
        for (const LlamadaVista& l : e.odbc.Llamadas("Distribuciones_Excepciones_Butacas_tmp_Alta").mid(0, 4))
            asientos += l.argumentos.value(4) != "255";
        QCOMPARE(e.Guardadas().size(), asientos);

        e.odbc.Textos.clear();
        QVERIFY(Usuario::Pulsar(w.cmdAceptar));
        QVERIFY(w.GetExito());
        const QList<LlamadaVista> llamadas = e.odbc.Llamadas();
        QCOMPARE(llamadas.value(0).procedimiento, QString("Distribuciones_Excepciones_Tmp_Del"));
        const QList<LlamadaVista> filas = e.odbc.Llamadas("Distribuciones_Excepciones_Butacas_tmp_Alta");
        QStringList pisos;
        int anterior = 0;
        bool elemento = false;
        for (const LlamadaVista& l : filas) {
            if (pisos.isEmpty() || pisos.last() != l.argumentos[0])
                pisos << l.argumentos[0], anterior = 0;
            const int orden = l.argumentos[1].toInt() * 100 + l.argumentos[2].toInt();
            QVERIFY(orden > anterior);
            anterior = orden;
            if (l.argumentos[4] == "255") {
                elemento = true;
                QCOMPARE(l.argumentos[5], QString());
            } else {
                QCOMPARE(l.argumentos[4], QString("14737632"));
                QCOMPARE(l.argumentos[5], QString("CAM"));
            }
        }
        QCOMPARE(pisos, (QStringList{"A", "B"}));
        QVERIFY(elemento);
        QCOMPARE(e.Guardadas().size(), 60);
    }

    // Without seat classes: one class for the whole bus from the combo,
    // refused while the combo names none.
    void unaSolaCalidad()
    {
        namespace I = tst_PlanoMicroExcepcionInterno;
        I::Excepcion e;
        e.Sql("DELETE FROM DistribucionesCalidades");
        e.Sql("DELETE FROM Calidades");
        frmPlanoMicroExcepcion2& w = e.Abrir();
        QVERIFY(w.MonoCalidad());
        QVERIFY(!w.CalCod->isHidden() && w.grdCalidades->isHidden() && w.cmdAplicarCalidad->isHidden());
        QVERIFY(w.CalCod->count() > 0);
        w.cmdAceptar->click();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Por favor, ingrese el código de calidad"});
        QVERIFY(w.isHidden() == false || !w.GetExito());
        w.CalCod->setEditText("ZZ");
        w.cmdAceptar->click();
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{"Por favor, ingrese el código de calidad"});
        w.CalCod->setEditText("CA");
        e.odbc.Textos.clear();
        w.cmdAceptar->click();
        QVERIFY(w.GetExito());
        const QList<LlamadaVista> mono = e.odbc.Llamadas("Distribuciones_Excepciones_MonoCalidad");
        QCOMPARE(mono.size(), 1);
        QCOMPARE(mono[0].argumentos, (QStringList{"ZOL", "CA", "ZOL", e.chasis}));
        QCOMPARE(e.Guardadas().size(), 60);
        QCOMPARE(e.Guardadas().filter(" CA").size(), 60);
    }
};

ZOLM_PRUEBA(PruebaPlanoMicroExcepcion)

#include "tst_PlanoMicroExcepcion.moc"
