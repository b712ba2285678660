#include "NotificationCenter.h"

namespace kavori {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString& name, const QVariantMap& userInfo)
{
    Q_EMIT posted(name, userInfo);
}

QMetaObject::Connection NotificationCenter::observe(
    const QString& name, QObject* context, std::function<void(const QVariantMap& userInfo)> fn)
{
    return connect(this, &NotificationCenter::posted, context,
        [name, fn = std::move(fn)](const QString& posted, const QVariantMap& userInfo) {
            if (posted == name)
                fn(userInfo);
        });
}

} // namespace kavori
