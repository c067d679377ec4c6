#pragma once
// A window holding the calendar's controls and the calendar over them, on a
// fresh database, with helpers that address days by date.

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QToolButton>
#include <QLabel>
#include <QVBoxLayout>

#include "AplicacionEnServidor.h"
#include "app/Llamada.h"
#include "planning/model_editor/CalendarioModelo.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"

struct CalendarioDePrueba {
    AplicacionEnServidor a;
    QWidget ventana;
    ControlesCalendario c = ControlesCalendario::Crear(&ventana);
    CalendarioModelo cal{c};
    using Estado = CalendarioModelo::EstadoDia;

    CalendarioDePrueba()
    {
        auto* capa = new QHBoxLayout(&ventana);
        auto* izquierda = new QVBoxLayout;
        izquierda->addWidget(c.fraPeriodo);
        izquierda->addWidget(c.fraSeleccionar);
        izquierda->addWidget(c.fraReferencias);
        capa->addLayout(izquierda);
        auto* derecha = new QVBoxLayout;
        derecha->addWidget(c.lblFecha);
        derecha->addWidget(c.grdCalendario, 1);
        capa->addLayout(derecha, 1);
        ventana.resize(900, 700);
    }

    // A new model's calendar: the grid from primera to ultima, the period given.
    void Nuevo(QDate primera, QDate ultima, QDate desde, QDate hasta)
    {
        cal.Cargando = true;
        cal.RedibujoHabilitado = false;
        cal.MarcasHabilitadas = false;
        c.txtDesde->SetFecha(desde);
        c.txtHasta->SetFecha(hasta);
        cal.ArmarCalendario(primera, ultima);
        cal.PintarVigencia();
        cal.TerminarDiseno();
    }

    // A saved model of ZOL with that period, masks and year rows ("anio:month=marks,..."),
    // opened with the grid from primera to the period's end.
    void Guardado(const QString& codigo, QDate desde, QDate hasta, const QString& dias, const QString& meses,
                  const QMap<int, QStringList>& anios, QDate primera)
    {
        QString sql = QStringLiteral("INSERT INTO Modelos (Empresa, Modelo, Hora, VigenciaDesde, VigenciaHasta, Dias, Meses) "
                                     "VALUES ('ZOL', '%1', '10:00', '%2', '%3', '%4', '%5');")
                          .arg(codigo, desde.toString(Qt::ISODate), hasta.toString(Qt::ISODate), dias, meses);
        for (auto it = anios.cbegin(); it != anios.cend(); ++it)
            sql += QStringLiteral("INSERT INTO ModelosPeriodos VALUES ('ZOL', '%1', %2, '%3');")
                       .arg(codigo)
                       .arg(it.key())
                       .arg(it.value().join(QStringLiteral("', '")));
        a.Sql(sql);
        Abrir(codigo, desde, hasta, primera);
    }

    // The design step of the editor for a saved model.
    void Abrir(const QString& codigo, QDate desde, QDate hasta, QDate primera)
    {
        cal.TipoOperacion = 1;
        cal.Empresa = QStringLiteral("ZOL");
        cal.Codigo = codigo;
        cal.Cargando = true;
        cal.RedibujoHabilitado = false;
        cal.MarcasHabilitadas = false;
        c.txtDesde->SetFecha(desde);
        c.txtHasta->SetFecha(hasta);
        cal.ArmarCalendario(primera, hasta);
        QVERIFY(a.app.ConsultarSQLMR(
            false, Llamada(QStringLiteral("Modelos_Calendario_Consulta2")).Texto(QStringLiteral("ZOL")).Texto(codigo), false));
        cal.CargarCalendarioModelo(false);
        cal.CalcularEstadoTodo();
        cal.PintarVigencia();
        cal.TerminarDiseno();
    }

    // The cell of a date shown in the grid.
    QPoint Celda(const QDate& fecha) const
    {
        const qint64 p = cal.FechaInicio.daysTo(fecha) + cal.DiaSemanaInicio - 1;
        return QPoint(int(p % 7) + 1, int(p / 7) + 1);
    }
    Estado EstadoDe(const QDate& fecha) const
    {
        const QPoint p = Celda(fecha);
        return cal.Estado(p.x(), p.y());
    }
    QColor FondoDe(const QDate& fecha) const
    {
        const QPoint p = Celda(fecha);
        return c.grdCalendario->Efectivo(p.x(), p.y()).fondo;
    }
    // Double click on a day: the selection is that cell.
    void Invertir(const QDate& fecha)
    {
        const QPoint p = Celda(fecha);
        c.grdCalendario->SetSelection(p.x(), p.y(), p.x(), p.y());
        cal.InvertirSeleccion();
    }
    // The pointer over a day.
    void Apuntar(const QDate& fecha)
    {
        ventana.show();
        const QPoint p = Celda(fecha);
        c.grdCalendario->SetReDraw(true);
        c.grdCalendario->SetTopRow(std::max(1, p.y() - 1));
        const QPoint centro = c.grdCalendario->RectanguloCelda(p.x(), p.y()).center();
        cal.PunteroX = centro.x();
        cal.PunteroY = centro.y();
    }
    // Every day from desde to hasta in that state.
    bool Todos(QDate desde, QDate hasta, Estado estado) const
    {
        for (QDate d = desde; d <= hasta; d = d.addDays(1))
            if (EstadoDe(d) != estado)
                return false;
        return true;
    }
};

// Twelve month strings of a year with "1" on the days given as "month/day".
inline QStringList Marcas(std::initializer_list<const char*> dias, QChar relleno = u'0')
{
    QStringList meses(12, QString(31, relleno));
    for (const char* d : dias) {
        const QStringList p = QString::fromLatin1(d).split(u'/');
        meses[p[0].toInt() - 1][p[1].toInt() - 1] = u'1';
    }
    return meses;
}
