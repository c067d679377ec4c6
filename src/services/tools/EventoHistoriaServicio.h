#pragma once
// The two-letter event codes of a service's history and how the history
// viewer shows each one: the label put before the node's text, its picture
// (1 to 29) and its text colour (none: the tree's own).

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <optional>

struct EventoHistoriaServicio {
    QString Codigo;
    QString Etiqueta;
    int Imagen = 0;
    std::optional<QColor> Color;

    // How a node of that code and text is shown; nothing for a code that is
    // not one of the table (compared exactly: case and blanks count).
    static std::optional<EventoHistoriaServicio> Buscar(const QString& tipo, const QString& texto);
    // Every code of the table, in its order (the meals code with its plain form).
    static const QList<EventoHistoriaServicio>& Tabla();
    // The picture of the root node.
    static constexpr int ImagenRaiz = 5;
    static constexpr int CantidadImagenes = 29;
    // The pictures 1 to 29, in order (index 0 is picture 1).
    static QList<QPixmap> Imagenes();
};
