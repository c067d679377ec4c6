#pragma once
// What the diagram tests share: a session on a fresh demo database with the
// board's company chosen, procedures answered by a test for a while, rows
// written as a literal SELECT, the bars of a grid read back, and the crew and
// bus dialogs standing in so their calls can be seen and answered.

#include <QDate>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <functional>
#include <vector>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "crew/diagrams/DiagramaAsignacion.h"
#include "crew/diagrams/GrillaDiagrama.h"
#include "platform/fpDateTime.h"
#include "server/engine/Procedimientos.h"
#include "ui/RegistroVentanas.h"
#include "ui/VentanaPendiente.h"

namespace DiagramasDePrueba {

struct Sesion : AplicacionEnServidor {
    Sesion()
    {
        app.Empresa = QStringLiteral("ZOL");
        app.Usuario = QStringLiteral("SUPERV");
        app.Agencia = QStringLiteral("RET001");
    }
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    QDate Hoy() const { return QDate::fromString(Valor(QString("SELECT " + Pruebas::HoySql())), "yyyy-MM-dd"); }
};

// While it lives, a procedure is answered by the test's function (under the
// procedure's own header); then its script answers again.
class Sustituto {
public:
    Sustituto(const QString& cabecera, Servidor::FuncionProcedimiento funcion) : m_cabecera(cabecera)
    {
        const Servidor::Procedimiento* p = Servidor::BuscarProcedimiento(cabecera.left(cabecera.indexOf(u'(')));
        QVERIFY2(p, qPrintable(cabecera));
        m_sentencias = p->sentencias;
        m_funcion = p->funcion;
        Servidor::RegistrarProcedimiento(cabecera, std::move(funcion));
    }
    ~Sustituto()
    {
        if (m_funcion) {
            Servidor::RegistrarProcedimiento(m_cabecera, m_funcion);
            return;
        }
        const std::vector<QString> sentencias = m_sentencias;
        Servidor::RegistrarProcedimiento(m_cabecera, [sentencias](Servidor::Contexto& c) {
            for (const QString& s : sentencias)
                if (!c.Ejecutar(s))
                    return;
        });
    }
    Sustituto(const Sustituto&) = delete;
    Sustituto& operator=(const Sustituto&) = delete;

private:
    QString m_cabecera;
    std::vector<QString> m_sentencias;
    Servidor::FuncionProcedimiento m_funcion;
};

// Rows as one SELECT of literals, every value a text; no rows gives a SELECT
// with the columns and none.
inline QString Filas(const QStringList& columnas, const QList<QStringList>& filas)
{
    const auto literal = [](const QString& v) { return u'\'' + QString(v).replace(u'\'', QStringLiteral("''")) + u'\''; };
    QStringList selects;
    for (const QStringList& fila : filas) {
        QStringList valores;
        for (int i = 0; i < columnas.size(); ++i)
            valores << literal(fila.value(i)) + QStringLiteral(" AS \"") + columnas.at(i) + u'"';
        selects << QStringLiteral("SELECT ") + valores.join(QStringLiteral(", "));
    }
    if (selects.isEmpty()) {
        QStringList valores;
        for (const QString& c : columnas)
            valores << QStringLiteral("'' AS \"") + c + u'"';
        return QStringLiteral("SELECT ") + valores.join(QStringLiteral(", ")) + QStringLiteral(" WHERE 0");
    }
    return selects.join(QStringLiteral(" UNION ALL "));
}

// The range boxes of a diagram.
inline void Rango(DiagramaAsignacion& d, const QDate& desde, const QDate& hasta)
{
    d.Te_fec_desde->SetValue(desde.toString(QStringLiteral("dd/MM/yyyy")));
    d.TE_fec_hasta->SetValue(hasta.toString(QStringLiteral("dd/MM/yyyy")));
}

// A diagram as the board opens it: the board's company and traffic office
// copied in, its range, the search run before it shows.
inline void Abrir(DiagramaAsignacion& d, const QDate& desde, const QDate& hasta,
                  const QString& empresa = QStringLiteral("ZOL Zolm Bus"))
{
    d.lblEmpresa->setText(empresa);
    d.EmpresaSeleccionada = empresa == QLatin1String("(Todas)") ? QStringLiteral("ZOL Zolm Bus") : empresa;
    d.lblOficinaTrafico->setText(QStringLiteral("(Todas)"));
    Rango(d, desde, hasta);
    d.Buscar();
}

// Where the bar of a key lies: "row first last", empty when no cell holds it.
inline QString Donde(const GrillaDiagrama& g, const QString& clave)
{
    for (int f = 1; f <= g.MaxRows(); ++f)
        for (int c = g.Rotulos() + 1; c <= g.MaxCols(); ++c)
            if (g.Texto(c, f) == clave) {
                int primera, ultima;
                g.Extension(c, f, &primera, &ultima);
                return QStringLiteral("%1 %2 %3").arg(f).arg(primera).arg(ultima);
            }
    return {};
}

// The first cell of a key's bar, selected as the user clicks it.
inline bool Elegir(GrillaDiagrama& g, const QString& clave)
{
    for (int f = 1; f <= g.MaxRows(); ++f)
        for (int c = g.Rotulos() + 1; c <= g.MaxCols(); ++c)
            if (g.Texto(c, f) == clave) {
                g.SetActiveCell(c, f);
                return true;
            }
    return false;
}

// The first cell of a key's bar clicked as the user clicks it, scrolled into
// sight first; false when no cell holds the key or it cannot be reached.
inline bool ClicBarra(GrillaDiagrama& g, const QString& clave)
{
    for (int f = 1; f <= g.MaxRows(); ++f)
        for (int c = g.Rotulos() + 1; c <= g.MaxCols(); ++c)
            if (g.Texto(c, f) == clave) {
                if (!g.viewport()->rect().contains(g.RectanguloCelda(c, f).center()))
                    g.SetTopRow(f);
                // Scrolled sideways as the user drags the bar, until the cell's middle is in sight.
                QScrollBar* barra = g.horizontalScrollBar();
                const int x = g.RectanguloCelda(c, f).center().x();
                if (x < 0 || x >= g.viewport()->width())
                    barra->setValue(barra->value() + x - g.viewport()->width() / 2);
                Usuario::Asentar();
                const QRect celda = g.RectanguloCelda(c, f);
                return g.viewport()->rect().contains(celda.center()) && Usuario::Clic(g.viewport(), celda.center())
                    && g.ActiveRow() == f;
            }
    return false;
}

// The first bar whose key begins with `prefijo`, selected (the staff and bus
// diagrams add to the service's key).
inline bool ElegirPorPrefijo(GrillaDiagrama& g, const QString& prefijo)
{
    for (int f = 1; f <= g.MaxRows(); ++f)
        for (int c = g.Rotulos() + 1; c <= g.MaxCols(); ++c)
            if (g.Texto(c, f).startsWith(prefijo)) {
                g.SetActiveCell(c, f);
                return true;
            }
    return false;
}

// The crew and bus dialogs and the staff-state calendar as stand-ins while
// it lives: what each received can be read, and the flags each answers set.
class Dialogos {
public:
    Dialogos()
    {
        static const QList<DescripcionPendiente> pendientes = {
            {"frmChoferesAsignar2", "Asignación de Personal", "", false, {"Exito"}},
            {"frmMicrosAsignar", "Asignación de Unidades", "", false, {}, {"Exito"}},
            {"frmDiagramaFrancos", "Diagrama de Francos"},
        };
        for (const DescripcionPendiente& d : pendientes) {
            m_fabricas.append({d.Clase, RegistroVentanas::FabricaDe(d.Clase)});
            RegistroVentanas::Registrar(d.Clase, [d](QWidget* padre) -> Ventana* { return new VentanaPendiente(d, padre); });
        }
        VentanaPendiente::Limpiar();
    }
    ~Dialogos()
    {
        for (const auto& [clase, fabrica] : m_fabricas)
            if (fabrica)
                RegistroVentanas::Registrar(clase, fabrica);
        VentanaPendiente::Limpiar();
    }
    Dialogos(const Dialogos&) = delete;
    Dialogos& operator=(const Dialogos&) = delete;

    // How many times a class was shown.
    static int Mostradas(const QString& clase)
    {
        int n = 0;
        for (const VentanaPendiente::Apertura& a : VentanaPendiente::Aperturas())
            n += a.Clase == clase && a.Mostrada;
        return n;
    }
    // What the last one of a class received, by property, in the order it was set.
    static QList<QPair<QString, QVariant>> Recibidas(const QString& clase)
    {
        const auto& aperturas = VentanaPendiente::Aperturas();
        for (auto it = aperturas.rbegin(); it != aperturas.rend(); ++it)
            if (it->Clase == clase)
                return it->Propiedades;
        return {};
    }
    static QVariant Recibida(const QString& clase, const QString& propiedad)
    {
        for (const auto& [nombre, valor] : Recibidas(clase))
            if (nombre == propiedad)
                return valor;
        return {};
    }

private:
    QList<QPair<const char*, RegistroVentanas::Fabrica>> m_fabricas;
};

} // namespace DiagramasDePrueba
