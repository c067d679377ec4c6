#pragma once
// A keyed list of pictures, in the order they were added (the image-list
// control of a window). Keys are compared exactly and are unique.

#include <QImage>
#include <QList>
#include <QString>

namespace Plataforma {

class ListaImagenes {
public:
    int Count() const { return int(m_imagenes.size()); }
    const QString& Key(int indice) const { return m_imagenes.at(indice).clave; }
    const QImage& Picture(int indice) const { return m_imagenes.at(indice).imagen; }
    // The index of the key, -1 when it is not in the list.
    int Buscar(const QString& clave) const;
    // False, with the reason, when the key is already in the list.
    bool Add(const QString& clave, const QImage& imagen, QString* error);
    void Remove(int indice) { m_imagenes.removeAt(indice); }

private:
    struct Entrada {
        QString clave;
        QImage imagen;
    };
    QList<Entrada> m_imagenes;
};

} // namespace Plataforma
